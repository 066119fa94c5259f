#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "TestOutput.h"
#include "platform/qt/QtPlatform.h"

namespace {

const QtSaveChangesQuestion::Texts kTexts{"Sans titre", "Enregistrer les modifications avant de fermer",
                                           "Enregistrer", "Annuler", "Ne pas enregistrer"};

// Runs act on the modal dialog once it shows, from inside the event loop it runs.
template <class Dialog> void WhenShown(std::function<void(Dialog*)> act)
{
  QTimer::singleShot(0, [act] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    act(dialog);
  });
}

} // namespace

// Every way out of the question gives one of the three answers, and leaves its word in
// ButtonPressed; a way out that is none of the buttons gives Cancel, never the answer of an
// earlier question.
TEST(QtSaveChangesQuestion, EveryWayOutGivesOneOfTheThreeAnswers)
{
  QtSaveChangesQuestion question(kTexts);
  const struct
  {
    const char* how;
    std::function<void(QtSaveChangesQuestion*)> act;
    SaveChangesAnswer answer;
    const char* word;
  } cases[] = {
      {"save button", [](QtSaveChangesQuestion* q) { q->Save()->click(); }, SaveChangesAnswer::Save, "Save"},
      {"window manager close after a Save", [](QtSaveChangesQuestion* q) { q->close(); },
       SaveChangesAnswer::Cancel, "Cancel"},
      {"don't save button", [](QtSaveChangesQuestion* q) { q->NoSave()->click(); }, SaveChangesAnswer::NoSave,
       "NoSave"},
      {"cancel button", [](QtSaveChangesQuestion* q) { q->Cancel()->click(); }, SaveChangesAnswer::Cancel,
       "Cancel"},
      {"Return", [](QtSaveChangesQuestion* q) { QTest::keyClick(q, Qt::Key_Return); },
       SaveChangesAnswer::Save, "Save"},
      {"Escape", [](QtSaveChangesQuestion* q) { QTest::keyClick(q, Qt::Key_Escape); },
       SaveChangesAnswer::Cancel, "Cancel"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    WhenShown<QtSaveChangesQuestion>(c.act);
    EXPECT_EQ(question.Ask(), c.answer);
    EXPECT_EQ(question.ButtonPressed, c.word);
    EXPECT_FALSE(question.isVisible()) << "hidden between questions";
  }
}

TEST(QtSaveChangesQuestion, ShowsTheQuestionAndTheButtonsInOneRow)
{
  QtSaveChangesQuestion question(kTexts);
  EXPECT_EQ(question.windowTitle(), "Sans titre");
  EXPECT_EQ(question.size(), QSize(341, 110));
  EXPECT_EQ(question.StaticText1()->text(), kTexts.question);
  EXPECT_EQ(question.NoSave()->text(), "Ne pas enregistrer");
  EXPECT_EQ(question.NoSave()->geometry(), QRect(13, 80, 135, 20));
  EXPECT_EQ(question.Cancel()->geometry(), QRect(154, 80, 71, 20));
  EXPECT_EQ(question.Save()->geometry(), QRect(234, 80, 80, 20));
  EXPECT_TRUE(question.Save()->isDefault());
  EXPECT_FALSE(question.Canvas1()->pixmap().isNull()) << "the caution icon";
  question.show();
  SaveTestPicture(question, "save-question");
  question.hide();
}

TEST(QtFileChooser, ReturnsThePathChosenOrNoneWhenCancelled)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("plan.cbn");
  QtFileChooser files;

  QString title;
  WhenShown<QFileDialog>([&](QFileDialog* dialog) {
    title = dialog->windowTitle();
    dialog->selectFile(path);
    static_cast<QDialog*>(dialog)->accept();
  });
  EXPECT_EQ(files.ChooseFileToSave("Sauvegarder Sous...", "Document (*.cbn)", "Sans Titre.cbn"), path.toStdString());
  EXPECT_EQ(title, "Sauvegarder Sous...");

  WhenShown<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
  EXPECT_EQ(files.ChooseFileToOpen("Ouvrir", "document (*.cbn)"), std::nullopt);

  WhenShown<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
  EXPECT_EQ(files.ChooseFileToSave("Sauvegarder Sous...", "Document (*.cbn)", "plan.cbn"), std::nullopt);
}

// A name typed without an extension takes the filter's in the dialog, so that the dialog's
// question before replacing a file is about the file that will be written.
TEST(QtFileChooser, ANameSavedWithoutAnExtensionTakesTheFilters)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QtFileChooser files;
  WhenShown<QFileDialog>([&](QFileDialog* dialog) {
    dialog->selectFile(dir.filePath("plan"));
    static_cast<QDialog*>(dialog)->accept();
  });
  EXPECT_EQ(files.ChooseFileToSave("Sauvegarder Sous...", "Document (*.cbn)", "Sans Titre.cbn"),
            dir.filePath("plan.cbn").toStdString());
}

TEST(QtClipboardText, WhatIsWrittenReadsBackWithItsLineEnds)
{
  QtClipboardText clipboard;
  clipboard.SetText("30\r0\r\xc3\xa9\r");
  EXPECT_EQ(clipboard.Text(), "30\r0\r\xc3\xa9\r");
}

TEST(QtPreferencesLocation, IsTheUsersConfigurationFolder)
{
  QTemporaryDir dir;
  const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
  EXPECT_EQ(QtPreferencesLocation().PreferencesFolder(), dir.path().toStdString());
  if (saved.isNull()) {
    qunsetenv("XDG_CONFIG_HOME");
  } else {
    qputenv("XDG_CONFIG_HOME", saved);
  }
}
