// The sheet window as a user drives it, on the offscreen platform (no display needed):
//   build/bench/bench_sheetwindow
// Typing a number and Return on a full sheet of formulas, painting the grid and strips on a
// small and a huge sheet, and a page scroll on the largest sheet a window can hold.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <string>

#include "WindowTestContext.h"
#include "prefs/WindowFramePrefs.h"
#include "sheet/CCelNum.h"
#include "sheet/CTableau.h"
#include "sheet/CellGrid.h"
#include "sheetwindow/Fenetre1.h"
#include "sheetwindow/HeaderStrip.h"

namespace {

// Windows open at 1000 x 800 pixels of content.
Fenetre1* OpenWindow(WindowTestContext& test)
{
  PrefFenetreLeft = 0;
  PrefFenetreTop = 0;
  PrefFenetreWidth = 1000;
  PrefFenetreHeight = 800;
  Fenetre1* window = Fenetre1::Create(test.Context());
  // Nothing paints before the frame is on the screen.
  if (!QTest::qWaitForWindowExposed(&test.frame)) std::abort();
  QApplication::processEvents();
  return window;
}

std::string Name(std::int64_t column, std::int64_t row)
{
  std::string name = HeaderStrip::ColumnLabel(column);
  return name.append(std::to_string(row));
}

// Every cell of a new document's 200 x 50 sheet a formula on two cells of the row above.
void FillWithFormulas(CTableau& sheet)
{
  for (std::int64_t r = 1; r <= sheet.NbRangees; ++r) {
    for (std::int64_t c = 1; c <= sheet.NbColonnes; ++c) {
      auto cell = std::make_shared<CCelNum>();
      std::string formula = "=1+2*3";
      if (r > 1) {
        // Appended piece by piece: g++ 12 sees a false overlap in a chain of string sums.
        formula = "=";
        formula.append(Name(c, r - 1)).append("*2+").append(Name(c % 50 + 1, r - 1)).append("/4-1");
      }
      cell->SetTEXT(formula, 0);
      sheet.Data.Store(r, c, std::move(cell));
    }
  }
  sheet.Calcul();
}

// Numbers in every cell that shows, with the view at offsets (x, y): the same numbers
// wherever the view is, so that only the sheet's size differs.
void FillView(Fenetre1& window, int x, int y)
{
  window.ScrollBarHori()->setValue(x);
  window.ScrollBarVert()->setValue(y);
  CTableau& sheet = window.Tableau();
  const std::int64_t firstRow = y / sheet.HautRangees + 1, firstColumn = x / sheet.LargColonnes + 1;
  for (std::int64_t r = firstRow; r < firstRow + 45 && r <= sheet.NbRangees; ++r) {
    for (std::int64_t c = firstColumn; c < firstColumn + 15 && c <= sheet.NbColonnes; ++c) {
      auto cell = std::make_shared<CCelNum>();
      cell->SetValNum(static_cast<double>((r - firstRow + 1) * (c - firstColumn + 1)) / 7.0, 0);
      sheet.Data.Store(r, c, std::move(cell));
    }
  }
}

// "12" typed and Return: the commit, the move, the next cell shown, the whole sheet
// calculated and the grid repainted.
void BM_TypeNumberAndReturn(benchmark::State& state)
{
  WindowTestContext test;
  Fenetre1* window = OpenWindow(test);
  FillWithFormulas(window->Tableau());
  QLineEdit* entry = window->Saisie();
  for (auto _ : state) {
    QTest::keyClicks(entry, "12");
    QTest::keyClick(entry, Qt::Key_Return);
  }
  benchmark::DoNotOptimize(window->Tableau().bCalcul);
  window->Tableau().Modif = false;
}
BENCHMARK(BM_TypeNumberAndReturn)->Unit(benchmark::kMillisecond);

// The grid and both strips painted at once, scrolled to the middle of the sheet: the cost
// must not grow with the sheet.
void BM_PaintGridAndStrips(benchmark::State& state)
{
  WindowTestContext test;
  Fenetre1* window = OpenWindow(test);
  CTableau& sheet = window->Tableau();
  sheet.InitTableau(state.range(0), state.range(1), 20, 80);
  window->SetScrollRanges();
  FillView(*window, window->ScrollBarHori()->maximum() / 2, window->ScrollBarVert()->maximum() / 2);
  for (auto _ : state)
    window->RepaintGridAndStrips();
}
BENCHMARK(BM_PaintGridAndStrips)->Args({200, 50})->Args({100000, 1000})->Unit(benchmark::kMicrosecond);

// One page down with the vertical bar on the largest grid a sheet holds; back to the top at
// the end.
void BM_PageScroll(benchmark::State& state)
{
  WindowTestContext test;
  Fenetre1* window = OpenWindow(test);
  CTableau& sheet = window->Tableau();
  sheet.InitTableau(CellGrid::kMaxRows, CellGrid::kMaxColumns, 20, 80);
  window->SetScrollRanges();
  FillView(*window, 40000, 0);
  QScrollBar* bar = window->ScrollBarVert();
  for (auto _ : state) {
    if (bar->value() == bar->maximum()) bar->setValue(0);
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
  }
  state.counters["last row"] = static_cast<double>(CellGrid::kMaxRows);
}
BENCHMARK(BM_PageScroll)->Unit(benchmark::kMicrosecond);

} // namespace

// The application lives on main's stack, on the offscreen platform unless told otherwise.
int main(int argc, char** argv)
{
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
