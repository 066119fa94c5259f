// The program's own side of one frame of the 3-D view: scanning the sheet's bounds,
// placing the camera and sending every cell's calls, into a layer that only counts them.
#include <benchmark/benchmark.h>

#include <memory>

#include "SheetOfBoxes.h"
#include "doubles/CountingGL.h"
#include "platform/CurrentGL.h"
#include "sheet/CTableau.h"
#include "view3d/View3DCore.h"

namespace {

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
