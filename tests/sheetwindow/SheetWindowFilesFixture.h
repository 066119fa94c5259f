#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "FolderFiles.h"
#include "WindowTestContext.h"
#include "doubles/RecordingMessageSink.h"
#include "sheet/CCelNum.h"
#include "sheet/CTableau.h"
#include "sheetwindow/Fenetre1.h"

// Picks save paths from a script, and notes the window's title while each save dialog is up.
class TitleWatchingChooser final : public FileChooser
{
public:
  std::optional<std::string> ChooseFileToOpen(const std::string& title, const std::string& filter) override
  {
    return script.ChooseFileToOpen(title, filter);
  }
  std::optional<std::string> ChooseFileToSave(const std::string& title, const std::string& filter,
                                              const std::string& suggestedPath,
                                              const FileWritten& fileWritten) override
  {
    titlesShown.push_back(window != nullptr ? window->windowTitle().toStdString() : std::string());
    return script.ChooseFileToSave(title, filter, suggestedPath, fileWritten);
  }

  ScriptedFileChooser script;
  const QWidget* window = nullptr;
  std::vector<std::string> titlesShown;
};

// Sheet windows saving into a folder of their own, with every message kept.
class SheetWindowFiles : public testing::Test
{
protected:
  static constexpr const char* kNotWritten = "L'enregistrement du fichier n'a pu se r\u00e9aliser.";

  void SetUp() override { ASSERT_TRUE(folder.isValid()); }

  WindowContext Context()
  {
    ScriptedPlatform& p = test.platform;
    return {{p.saveQuestion, files, p.clipboard, p.beeper, p.preferences},
            test.area,
            &test.palettes,
            &test.recentFolder,
            &test.openDocuments};
  }
  Fenetre1* NewWindow()
  {
    Fenetre1* window = Fenetre1::Create(Context());
    files.window = window;
    return window;
  }
  // A window as opening a document leaves it: bound to a file of the folder, titled with its
  // name, the file holding bytes of its own.
  Fenetre1* OpenedWindow(const char* name, const std::string& bytes)
  {
    EXPECT_TRUE(WriteFileBytes(InFolder(name), bytes));
    Fenetre1* window = NewWindow();
    window->SetCurrentFile(InFolder(name));
    return window;
  }
  std::string InFolder(const char* name) const { return folder.filePath(name).toStdString(); }
  QStringList Entries() const { return FolderEntries(folder.path()); }

  // A change to the sheet that shows in its document: a number cell in column 1 of row.
  static void Change(CTableau& sheet, std::int64_t row)
  {
    sheet.Data.Store(row, 1, std::make_shared<CCelNum>());
    sheet.Modif = true;
  }
  // The document of the sheet as it stands.
  static std::string DocumentBytes(CTableau& sheet)
  {
    const bool modified = sheet.Modif;
    std::ostringstream out;
    EXPECT_TRUE(sheet.SaveTableau(out));
    sheet.Modif = modified;
    return out.str();
  }

  // The services outlive the windows, which the test context's frame takes with it.
  QTemporaryDir folder;
  TitleWatchingChooser files;
  RecordingMessageSink messages;
  ScopedMessageSink showMessages{messages};
  WindowTestContext test;
};
