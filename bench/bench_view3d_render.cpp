// The program's own side of one frame of the 3-D view: scanning the sheet's bounds,
// placing the camera and sending every cell's calls, into a layer that only counts them.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/CountingGL.h"
#include "platform/CurrentGL.h"
#include "shapes/CCelCube.h"
#include "sheet/CTableau.h"
#include "view3d/View3DCore.h"

namespace {

// A new 200 x 50 sheet whose first cells, row by row, hold calculated default boxes.
std::shared_ptr<CTableau> SheetOfBoxes(std::int64_t boxes)
{
  auto sheet = std::make_shared<CTableau>();
  sheet->InitTableau(200, 50, 20, 80);
  const double values[] = {0, 0, 0, 0, 0, 0, 10, 7, 4};
  for (std::int64_t i = 0; i < boxes; ++i) {
    auto box = std::make_shared<CCelCube>();
    for (int k = 0; k < 9; ++k)
      box->SetValNum(values[k], k);
    box->bCalcul = true;
    sheet->Data.Store(i / 50 + 1, i % 50 + 1, box);
  }
  return sheet;
}

void BM_RenderFrame(benchmark::State& state)
{
  View3DCore view;
  view.oTableau = SheetOfBoxes(state.range(0));
  CountingGL gl;
  ScopedGLLayer current(gl);
  std::size_t frames = 0;
  for (auto _ : state) {
    view.Surface_Render();
    ++frames;
  }
  state.counters["calls/frame"] = static_cast<double>(gl.calls) / static_cast<double>(frames);
  state.counters["vertices/frame"] = static_cast<double>(gl.vertices) / static_cast<double>(frames);
}
BENCHMARK(BM_RenderFrame)->Arg(0)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The bounds alone: every render scans the whole sheet again.
void BM_ScanMinMax(benchmark::State& state)
{
  std::shared_ptr<CTableau> sheet = SheetOfBoxes(state.range(0));
  for (auto _ : state) {
    sheet->ScanMinMax();
    benchmark::DoNotOptimize(sheet->Xmaxi);
  }
}
BENCHMARK(BM_ScanMinMax)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
