// The application's menu bar as keys meet it, on the offscreen platform: the enabling runs
// before every key is matched against the items' shortcuts.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include "app/CApp.h"
#include "doubles/ScriptedPlatform.h"
#include "sheet/CTableau.h"
#include "sheetwindow/Fenetre1.h"

namespace {

struct RunningApp
{
  RunningApp() : app(platform.Services())
  {
    app.Frame()->resize(1000, 800);
    app.Frame()->show();
    app.Event_NewDocument();
    window = static_cast<Fenetre1*>(app.DocumentArea()->activeSubWindow()->widget());
    window->Saisie()->setFocus();
    QApplication::processEvents();
  }
  ~RunningApp() { window->Tableau().Modif = false; }

  ScriptedPlatform platform;
  CApp app;
  Fenetre1* window = nullptr;
};

// Every item's state set for a sheet window in front whose entry field has the focus.
void BM_RefreshMenus(benchmark::State& state)
{
  RunningApp running;
  for (auto _ : state)
    running.app.RefreshMenus();
}
BENCHMARK(BM_RefreshMenus)->Unit(benchmark::kMicrosecond);

// A letter typed into the entry field: the override event, the refresh, the field's edit.
void BM_TypeALetter(benchmark::State& state)
{
  RunningApp running;
  QLineEdit* entry = running.window->Saisie();
  for (auto _ : state) {
    QTest::keyClick(entry, Qt::Key_A);
    if (entry->text().size() > 50) entry->clear();
  }
}
BENCHMARK(BM_TypeALetter)->Unit(benchmark::kMicrosecond);

} // namespace

// The application lives on main's stack, on the offscreen platform unless told otherwise.
int main(int argc, char** argv)
{
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
