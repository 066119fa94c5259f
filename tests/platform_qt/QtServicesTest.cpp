#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <fstream>
#include <functional>

#include "TestOutput.h"
#include "platform/qt/FileNameField.h"
#include "platform/qt/FileSystemPath.h"
#include "platform/qt/OpenFileDialog.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/SaveFileDialog.h"

namespace {

const QString kReplaceQuestion = "Le fichier \u00ab %1 \u00bb existe d\u00e9j\u00e0.";

std::string WithCbn(const std::string& typed)
{
  return typed.ends_with(".cbn") || typed.ends_with(".CBN") ? typed : typed + ".cbn";
}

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

// The toolkit keeps the file dialogs' column widths in the user's settings and restores them
// in every new dialog: while this lives, it finds none and keeps none.
class FreshToolkitSettings
{
public:
  FreshToolkitSettings() { SetPath(folder_.path()); }
  ~FreshToolkitSettings()
  {
    SetPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
  }

private:
  static void SetPath(const QString& folder)
  {
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
      QSettings::setPath(format, QSettings::UserScope, folder);
  }

  QTemporaryDir folder_;
};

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
  QtFileChooser files(kReplaceQuestion);

  QString title;
  WhenShown<QFileDialog>([&](QFileDialog* dialog) {
    title = dialog->windowTitle();
    dialog->selectFile(path);
    static_cast<QDialog*>(dialog)->accept();
  });
  EXPECT_EQ(files.ChooseFileToSave("Sauvegarder Sous...", "Document (*.cbn)", "Sans Titre.cbn", WithCbn),
            path.toStdString());
  EXPECT_EQ(title, "Sauvegarder Sous...");

  WhenShown<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
  EXPECT_EQ(files.ChooseFileToOpen("Ouvrir", "document (*.cbn)"), std::nullopt);

  WhenShown<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
  EXPECT_EQ(files.ChooseFileToSave("Sauvegarder Sous...", "Document (*.cbn)", "plan.cbn", WithCbn),
            std::nullopt);
}

// The save dialog starts in the suggested file's folder with its name, as it shows, in the
// name field; a name alone is in the working folder.
TEST(QtFileChooser, SaveStartsInTheSuggestedFilesFolder)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkdir("projets"));
  const std::string folder = QFile::encodeName(dir.path()).toStdString();
  const struct
  {
    std::string suggested;
    QString directory;
    QString name;
  } cases[] = {
      {folder + "/projets/maison.cbn", dir.filePath("projets"), "maison.cbn"},
      {folder + "/caf\xe9.cbn", dir.path(), QString::fromUtf8("caf\xc3\xa9.cbn")},
      {"Sans Titre.cbn", QDir::currentPath(), "Sans Titre.cbn"},
  };
  QtFileChooser files(kReplaceQuestion);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.suggested);
    WhenShown<QFileDialog>([&](QFileDialog* dialog) {
      EXPECT_EQ(dialog->directory().absolutePath(), c.directory);
      const QLineEdit* field = FileNameField::Find(*dialog);
      ASSERT_NE(field, nullptr);
      EXPECT_EQ(field->text(), c.name);
      dialog->reject();
    });
    files.ChooseFileToSave("Sauvegarder Sous...", "Document (*.cbn)", c.suggested, WithCbn);
  }
}

// The name typed is taken as it stands (quotes are not a list of files), becomes the file
// written, and that file, when it exists, is the one asked about; "Non" goes back to the
// dialog, where a new name can be typed. A Latin-1 name typed as it shows is that file, as
// in the open dialog, unless two names show alike.
TEST(QtFileChooser, AsksAboutTheFileThatWillBeWrittenBeforeReplacingIt)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkdir("sous"));
  const std::string folder = QFile::encodeName(dir.path()).toStdString();
  // Two Latin-1 names: "café.cbn" and "cafè.cbn", which the toolkit both lists as "caf\ufffd.cbn".
  for (const char* existing : {"plan.v2.cbn", "PLAN.CBN", "caf\xe9.cbn", "caf\xe8.cbn"})
    ASSERT_TRUE(std::ofstream(folder + "/" + existing).good());
  const struct
  {
    const char* typed;
    std::optional<QMessageBox::StandardButton> answer; // none: no question expected
    const char* written;                               // nullptr: the dialog stays open
  } cases[] = {
      {"plan", std::nullopt, "plan.cbn"},
      {"plan.v2", QMessageBox::Yes, "plan.v2.cbn"},
      {"plan.v2", QMessageBox::No, nullptr},
      {"plan.v2.cbn", QMessageBox::No, nullptr},
      {"PLAN.CBN", QMessageBox::Yes, "PLAN.CBN"},
      {"l'apostrophe \"guillemets\" x", std::nullopt, "l'apostrophe \"guillemets\" x.cbn"},
      {"\"plan.v2\"", std::nullopt, "\"plan.v2\".cbn"},
      {"\"un\" \"deux\"", std::nullopt, "\"un\" \"deux\".cbn"},
      {"sous/plan.v2", std::nullopt, "sous/plan.v2.cbn"},
      {"caf\xc3\xa9", QMessageBox::Yes, "caf\xe9.cbn"},
      {"caf\xc3\xa9.cbn", QMessageBox::No, nullptr},
      {"caf\xef\xbf\xbd", std::nullopt, "caf\xef\xbf\xbd.cbn"},
  };
  QtFileChooser files(kReplaceQuestion);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    QString asked;
    bool stayedOpen = false;
    WhenShown<QFileDialog>([&](QFileDialog* dialog) {
      dialog->setDirectory(dir.path());
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromUtf8(c.typed));
      EXPECT_TRUE(
          dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Save)->isEnabled());
      if (c.answer) {
        WhenShown<QMessageBox>([&](QMessageBox* question) {
          asked = question->text();
          question->button(*c.answer)->click();
        });
      }
      static_cast<QDialog*>(dialog)->accept();
      stayedOpen = dialog->isVisible();
      if (stayedOpen) dialog->reject();
    });
    const std::optional<std::string> chosen =
        files.ChooseFileToSave("Sauvegarder Sous...", "Document (*.cbn)", "Sans Titre.cbn", WithCbn);
    EXPECT_EQ(chosen, c.written ? std::optional(folder + "/" + c.written) : std::nullopt);
    EXPECT_EQ(stayedOpen, c.written == nullptr);
    const QString writtenName =
        QFileInfo(FileSystemPath::Shown(c.written ? c.written : WithCbn(c.typed))).fileName();
    EXPECT_EQ(asked, c.answer ? kReplaceQuestion.arg(writtenName) : QString());
  }
}

// The open dialog takes the name typed as it stands, and finds a Latin-1 name, which its
// list leaves out, by the name it shows.
TEST(QtFileChooser, OpensTheFileWhoseNameIsTyped)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string folder = QFile::encodeName(dir.path()).toStdString();
  for (const char* name : {"caf\xe9.cbn", "l'apostrophe \"guillemets\" x.cbn", "plan.cbn"})
    ASSERT_TRUE(std::ofstream(folder + "/" + name).good());
  const struct
  {
    const char* typed;
    const char* opened;
  } cases[] = {
      {"caf\xc3\xa9.cbn", "caf\xe9.cbn"},
      {"l'apostrophe \"guillemets\" x.cbn", "l'apostrophe \"guillemets\" x.cbn"},
      {"plan.cbn", "plan.cbn"},
  };
  QtFileChooser files(kReplaceQuestion);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    WhenShown<QFileDialog>([&](QFileDialog* dialog) {
      dialog->setDirectory(dir.path());
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromUtf8(c.typed));
      EXPECT_TRUE(
          dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Open)->isEnabled());
      static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_EQ(files.ChooseFileToOpen("Ouvrir...", "document (*.cbn)"), folder + "/" + c.opened);
  }
}

// Both dialogs read the toolkit's own name field, which has no public access: a version of
// the toolkit that names it otherwise fails here rather than in the dialogs.
TEST(QtFileChooser, BothDialogsFindTheToolkitsNameField)
{
  OpenFileDialog open(nullptr, "Ouvrir...", "document (*.cbn)");
  SaveFileDialog save(nullptr, "Sauvegarder Sous...", "Sans Titre.cbn", "Document (*.cbn)", kReplaceQuestion,
                      WithCbn);
  EXPECT_NE(FileNameField::Find(open), nullptr);
  EXPECT_NE(FileNameField::Find(save), nullptr);
}

// Without the name field, found under another name, each dialog still takes the file the
// toolkit reads from it, its selected file: a Latin-1 name typed as it shows included.
TEST(QtFileChooser, WithoutTheNameFieldTheSelectedFileIsTaken)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string folder = QFile::encodeName(dir.path()).toStdString();
  for (const char* name : {"caf\xe9.cbn", "plan.cbn"})
    ASSERT_TRUE(std::ofstream(folder + "/" + name).good());
  const auto typeUnseen = [&dir](QFileDialog& dialog, const char* typed) {
    dialog.setDirectory(dir.path());
    QLineEdit* field = FileNameField::Find(dialog);
    ASSERT_NE(field, nullptr);
    field->setObjectName("renamedByAnotherToolkit");
    ASSERT_EQ(FileNameField::Find(dialog), nullptr);
    field->setText(QString::fromUtf8(typed));
  };

  const struct
  {
    const char* typed;
    const char* opened;
  } opens[] = {
      {"plan.cbn", "plan.cbn"},
      {"caf\xc3\xa9.cbn", "caf\xe9.cbn"},
  };
  for (const auto& c : opens) {
    SCOPED_TRACE(c.typed);
    OpenFileDialog open(nullptr, "Ouvrir...", "document (*.cbn)");
    typeUnseen(open, c.typed);
    open.accept();
    EXPECT_EQ(open.result(), QDialog::Accepted);
    EXPECT_EQ(open.Chosen(), folder + "/" + c.opened);
  }

  SaveFileDialog save(nullptr, "Sauvegarder Sous...", "Sans Titre.cbn", "Document (*.cbn)", kReplaceQuestion,
                      WithCbn);
  typeUnseen(save, "nouveau");
  save.accept();
  EXPECT_EQ(save.result(), QDialog::Accepted);
  EXPECT_EQ(save.Chosen(), folder + "/nouveau.cbn");
}

// Under a system language that is not French (this test runs under C.UTF-8), both file
// dialogs list sizes and dates in French like the rest of their texts, in columns that show
// them whole; a folder shows no size.
TEST(QtFileChooser, ListsSizesAndDatesInFrench)
{
  ASSERT_NE(QLocale::system().language(), QLocale::French) << "run under a locale that is not French";
  const FreshToolkitSettings toolkitDefaults;
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkdir("dossier"));
  const QDateTime modified(QDate(2024, 12, 13), QTime(9, 5));
  const struct
  {
    const char* name;
    qint64 bytes; // -1: the folder
    const char* size;
  } entries[] = {
      {"petit.cbn", 298, "298 octets"},
      {"plan.cbn", 40036, "39,10 Kio"},
      {"dossier", -1, ""},
  };
  for (const auto& entry : entries) {
    if (entry.bytes < 0) continue;
    QFile file(dir.filePath(entry.name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(entry.bytes));
    ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
  }

  QtFileChooser files(kReplaceQuestion);
  for (const bool save : {false, true}) {
    SCOPED_TRACE(save ? "save dialog" : "open dialog");
    WhenShown<QFileDialog>([&](QFileDialog* dialog) {
      dialog->setDirectory(dir.path());
      auto* view = dialog->findChild<QTreeView*>("treeView");
      ASSERT_NE(view, nullptr);
      // The toolkit reads the folder in the background.
      const auto listed = [view] { return view->model()->rowCount(view->rootIndex()); };
      ASSERT_TRUE(QTest::qWaitFor([&] { return listed() == 3; })) << listed() << " listed";
      for (const auto& entry : entries) {
        SCOPED_TRACE(entry.name);
        const QModelIndexList found = view->model()->match(view->model()->index(0, 0, view->rootIndex()),
                                                           Qt::DisplayRole, entry.name, 1, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        const QModelIndex size = found[0].siblingAtColumn(1);
        const QModelIndex date = found[0].siblingAtColumn(3);
        EXPECT_EQ(size.data().toString().toStdString(), entry.size);
        if (entry.bytes >= 0) {
          EXPECT_EQ(date.data().toString().toStdString(), "13/12/2024 09:05");
        }
        for (const QModelIndex& detail : {size, date})
          EXPECT_GE(view->columnWidth(detail.column()), view->sizeHintForIndex(detail).width()) << "whole";
      }
      // "Dernière modification", longer than its dates.
      EXPECT_GE(view->columnWidth(3), view->header()->sectionSizeHint(3)) << "heading cut";
      dialog->reject();
    });
    if (save) {
      files.ChooseFileToSave("Sauvegarder Sous...", "Document (*.cbn)", "Sans Titre.cbn", WithCbn);
    } else {
      files.ChooseFileToOpen("Ouvrir...", "document (*.cbn)");
    }
  }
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
