#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileIconProvider>
#include <QMessageBox>
#include <QTemporaryDir>

#include "platform/qt/ToolkitTranslations.h"

class ToolkitTranslations : public testing::Test
{
protected:
  static void SetUpTestSuite() { installed = InstallFrenchToolkitTexts(*qApp); }
  void SetUp() override
  {
    ASSERT_TRUE(installed) << "the toolkit's French translations (qt6-translations-l10n)";
  }
  static inline bool installed = false;
};

// The standard buttons of a message box speak French once the toolkit's texts are loaded.
TEST_F(ToolkitTranslations, MessageBoxButtonsInFrench)
{
  QMessageBox box(QMessageBox::Question, "Cubenor", "?",
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
  // Whether a mnemonic shows depends on the platform's theme.
  EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove('&'), "Annuler");
  EXPECT_EQ(box.button(QMessageBox::Save)->text().remove('&'), "Enregistrer");
}

// The Type column of a file dialog names folders, drives and files of no known type in
// French too, whatever the system's language (the test runs under C.UTF-8).
TEST_F(ToolkitTranslations, FileDialogTypesInFrench)
{
  const QFileIconProvider types;
  EXPECT_EQ(types.type(QFileInfo(QDir::tempPath())).toStdString(), "Dossier");
  EXPECT_EQ(types.type(QFileInfo(QDir::rootPath())).toStdString(), "Disque");
  QTemporaryDir dir;
  QFile document(dir.filePath("plan.cbn"));
  ASSERT_TRUE(document.open(QIODevice::WriteOnly));
  document.write(QByteArray("\0\0\0\xc8\0\0\0\x32", 8));
  document.close();
  EXPECT_EQ(types.type(QFileInfo(document.fileName())).toStdString(), "inconnu");
}
