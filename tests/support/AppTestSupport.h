#pragma once

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <gtest/gtest.h>
#include <set>
#include <string>

#include "CommandPrinting.h"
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

  // The commands whose items are enabled now. An item that is no command's is never enabled.
  std::set<Command> Enabled() const
  {
    std::set<Command> commands;
    for (const MenuTable::Entry& entry : MenuTable::Entries()) {
      if (entry.kind == MenuTable::Kind::Menu || entry.kind == MenuTable::Kind::Separator) continue;
      if (!app.MenuBar()->Item(entry.name)->isEnabled()) continue;
      if (entry.command) {
        commands.insert(*entry.command);
      } else {
        ADD_FAILURE() << entry.name << " is enabled";
      }
    }
    return commands;
  }

  ScriptedPlatform platform;
  CApp app;
};
