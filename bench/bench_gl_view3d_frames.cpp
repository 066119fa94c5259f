// Whole frames of a 3-D view window on a real OpenGL surface, at the window's default
// frame: render, compose into the window and show. Needs an X display:
//   QT_QPA_PLATFORM=xcb DISPLAY=:N build/bench/bench_gl_view3d_frames
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "SheetOfBoxes.h"
#include "platform/qt/GLSurfaceSetup.h"
#include "sheet/CTableau.h"
#include "view3d/qt/Graph3DSurface.h"
#include "view3d/qt/WindGraph3D.h"

namespace {

void EnsureApplication()
{
  static int argc = 1;
  static char name[] = "bench_gl_view3d_frames";
  static char* argv[] = {name, nullptr};
  static std::unique_ptr<QApplication> app;
  if (app) return;
  ConfigureGLSurfaceDefaults();
  app = std::make_unique<QApplication>(argc, argv);
}

void BM_WindowFrame(benchmark::State& state)
{
  EnsureApplication();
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
