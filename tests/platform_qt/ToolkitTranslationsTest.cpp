#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

#include "platform/qt/ToolkitTranslations.h"

// The standard buttons of a message box speak French once the toolkit's texts are loaded.
TEST(ToolkitTranslations, MessageBoxButtonsInFrench)
{
  ASSERT_TRUE(InstallFrenchToolkitTexts(*qApp)) << "the toolkit's French translations (qt6-translations-l10n)";
  QMessageBox box(QMessageBox::Question, "Cubenor", "?", QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
  // Whether a mnemonic shows depends on the platform's theme.
  EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove('&'), "Annuler");
  EXPECT_EQ(box.button(QMessageBox::Save)->text().remove('&'), "Enregistrer");
}
