// Painting one screen of a full sheet: the cost must not grow with the sheet's size.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/DrawContext.h"
#include "sheet/CCelNum.h"
#include "sheet/CTableau.h"

namespace {

// Counts the calls and measures text as a real context would roughly do, drawing nothing.
class CountingDrawContext final : public DrawContext
{
public:
  void DrawLine(double, double, double, double) override { ++calls; }
  void DrawText(const std::string&, double, double) override { ++calls; }
  void DrawRect(double, double, double, double) override { ++calls; }
  void DrawOval(double, double, double, double) override { ++calls; }
  void FillOval(double, double, double, double) override { ++calls; }
  void DrawCautionIcon(double, double) override { ++calls; }
  double TextWidth(const std::string& text) const override { return 6.0 * static_cast<double>(text.size()); }
  double TextHeight() const override { return 12; }
  int PenSize() const override { return pen; }
  void SetPenSize(int pixels) override { pen = pixels; }
  DrawColor ForeColor() const override { return {}; }
  void SetForeColor(const DrawColor&) override {}
  void FillPath(const DrawPath&) override { ++calls; }
  void StrokePath(const DrawPath&) override { ++calls; }

  long calls = 0;
  int pen = 1;
};

// Every cell a number; the window shows 1000 x 800 pixels scrolled to the middle.
void BM_PaintOneScreen(benchmark::State& state)
{
  const std::int64_t rows = state.range(0);
  const std::int64_t columns = state.range(1);
  auto sheet = std::make_shared<CTableau>();
  sheet->InitTableau(rows, columns, 20, 80);
  sheet->Width = 1000;
  sheet->Height = 800;
  sheet->Xpos = columns * 80 / 2 - 500;
  sheet->Ypos = rows * 20 / 2 - 400;
  sheet->xCell = columns / 2;
  sheet->yCell = rows / 2;
  const std::int64_t firstRow = sheet->Ypos / 20 + 1, firstColumn = sheet->Xpos / 80 + 1;
  const std::int64_t filledRows = rows <= 200 ? rows : 60, filledColumns = columns <= 50 ? columns : 20;
  const std::int64_t rowStart = rows <= 200 ? 1 : firstRow, columnStart = columns <= 50 ? 1 : firstColumn;
  for (std::int64_t r = rowStart; r < rowStart + filledRows; ++r) {
    for (std::int64_t c = columnStart; c < columnStart + filledColumns; ++c) {
      auto cell = std::make_shared<CCelNum>();
      cell->SetValNum(static_cast<double>(r * c) / 7.0, 0);
      sheet->Data.Store(r, c, cell);
    }
  }
  CountingDrawContext g;
  for (auto _ : state)
    sheet->Event_Paint(g);
  state.counters["calls/paint"] = static_cast<double>(g.calls) / static_cast<double>(state.iterations());
}

} // namespace

// The new document's 200 x 50 sheet, every cell filled; then a 100000 x 1000 sheet
// filled around the part on screen.
BENCHMARK(BM_PaintOneScreen)->Args({200, 50})->Args({100000, 1000})->Unit(benchmark::kMicrosecond);
