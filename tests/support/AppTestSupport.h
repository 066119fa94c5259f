#pragma once

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <set>
#include <string>

#include "app/CApp.h"
#include "app/Menu.h"
#include "app/MenuTable.h"
#include "dialogs/DialAbout.h"
#include "dialogs/caracteristics.h"
#include "doubles/ScriptedPlatform.h"
#include "sheet/CTableau.h"
#include "sheetwindow/Fenetre1.h"

// The application on scripted services, its frame shown and active as after start-up (the
// About box left out).
class AppFixture
{
public:
  explicit AppFixture(std::optional<std::string> preferencesFolder = std::nullopt)
      : platform(std::move(preferencesFolder)), app(platform.Services())
  {
    app.Frame()->resize(1000, 800);
    app.Frame()->show();
    app.Frame()->activateWindow();
    (void)QTest::qWaitForWindowActive(app.Frame());
  }
  ~AppFixture()
  {
    // Unsaved changes are given up: the test is over.
    for (QMdiSubWindow* sub : app.DocumentArea()->subWindowList()) {
      if (auto* window = qobject_cast<Fenetre1*>(sub->widget())) window->Tableau().Modif = false;
    }
    if (caracteristics* palette = app.Context().palette->Existing()) palette->close();
    app.DocumentArea()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  Fenetre1* Front() const
  {
    QMdiSubWindow* sub = app.DocumentArea()->activeSubWindow();
    return sub != nullptr ? qobject_cast<Fenetre1*>(sub->widget()) : nullptr;
  }

  // The items enabled now, by name.
  std::set<std::string> Enabled() const
  {
    std::set<std::string> names;
    for (const MenuTable::Entry& entry : MenuTable::Entries()) {
      if (entry.kind == MenuTable::Kind::Menu || entry.kind == MenuTable::Kind::Separator) continue;
      if (app.MenuBar()->Item(entry.name)->isEnabled()) names.insert(std::string(entry.name));
    }
    return names;
  }

  ScriptedPlatform platform;
  CApp app;
};
