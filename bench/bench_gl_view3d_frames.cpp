// Whole frames of a 3-D view window on a real OpenGL surface, at the window's default
// frame: render, compose into the window and show. Needs an X display:
//   QT_QPA_PLATFORM=xcb DISPLAY=:N build/bench/bench_gl_view3d_frames
#include <benchmark/benchmark.h>

#include <QApplication>

#include "SheetOfBoxes.h"
#include "platform/qt/GLSurfaceSetup.h"
#include "sheet/CTableau.h"
#include "view3d/qt/Graph3DSurface.h"
#include "view3d/qt/WindGraph3D.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

void BM_WindowFrame(benchmark::State& state)
{
  WindGraph3D* view = WindGraph3D::Open(SheetOfBoxes(state.range(0)));
  Graph3DSurface* surface = view->Surface();
  int shown = 0;
  QObject::connect(surface, &QOpenGLWidget::frameSwapped, [&shown] { ++shown; });
  while (shown == 0)
    QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  for (auto _ : state) {
    // A small turn each frame, as a drag does; the frame counts once it is on the screen.
    const int before = shown;
    view->Core().rotYplus_Action();
    while (shown == before)
      QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  state.counters["frames/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  view->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_WindowFrame)
    ->Arg(0)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

// The application lives on main's stack: it must go before the exit handlers run, while the
// platform plugin it was made with is still loaded.
int main(int argc, char** argv)
{
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  ConfigureGLSurfaceDefaults();
  QApplication app(argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
#if defined(__SANITIZE_ADDRESS__)
  // In a sanitized build, look for leaks while the OpenGL driver is still loaded, as the
  // OpenGL tests do: what the driver holds would show as leaks of an unknown module later.
  __lsan_do_leak_check();
#endif
  return 0;
}
