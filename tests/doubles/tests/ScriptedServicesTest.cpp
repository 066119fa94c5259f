/*
 * Tests ScriptedPlatform, whose services answer from lists the test fills in and record every
 * request. Once a list is used up, each service gives the answer a dismissed dialog would give:
 * Cancel for the save question, and no path for the file chooser.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "doubles/ScriptedPlatform.h"

// The scripted services stand in for a person in the windows' tests: what they answer
// once the script runs out must be what a person dismissing the dialog would give.
TEST(ScriptedServices, TheSaveQuestionAnswersInOrderThenAsADismissedDialog)
{
  ScriptedPlatform platform;
  SaveChangesQuestion& question = platform.Services().saveQuestion;
  // Answers are used front first.
  platform.saveQuestion.answers = {SaveChangesAnswer::NoSave, SaveChangesAnswer::Save};
  EXPECT_EQ(question.Ask(), SaveChangesAnswer::NoSave);
  EXPECT_EQ(question.Ask(), SaveChangesAnswer::Save);
  // The call past the script still counts in asked, so the total is 3.
  EXPECT_EQ(question.Ask(), SaveChangesAnswer::Cancel);
  EXPECT_EQ(platform.saveQuestion.asked, 3);
}

TEST(ScriptedServices, TheFileChooserKeepsEachRequestAndCancelsOnceTheScriptRunsOut)
{
  ScriptedPlatform platform;
  FileChooser& files = platform.Services().files;
  // A nullopt in the script is also a cancellation.
  platform.files.choices = {std::string("/tmp/plan"), std::nullopt};
  const auto withExtension = [](const std::string& typed) { return typed + ".cbn"; };
  // The scripted path goes through the given function, so "/tmp/plan" becomes "/tmp/plan.cbn".
  EXPECT_EQ(
      files.ChooseFileToSave("Sauvegarder Sous...", "Document (*.cbn)", "Sans Titre.cbn", withExtension),
      "/tmp/plan.cbn");
  EXPECT_EQ(files.ChooseFileToOpen("Ouvrir", "document (*.cbn)"), std::nullopt);
  EXPECT_EQ(files.ChooseFileToOpen("Ouvrir", "document (*.cbn)"), std::nullopt);
  // Every request is kept, including the one past the script.
  ASSERT_EQ(platform.files.requests.size(), 3u);
  EXPECT_TRUE(platform.files.requests[0].save);
  EXPECT_EQ(platform.files.requests[0].suggestedPath, "Sans Titre.cbn");
  EXPECT_EQ(platform.files.requests[0].title, "Sauvegarder Sous...");
  EXPECT_FALSE(platform.files.requests[1].save);
  EXPECT_EQ(platform.files.requests[1].filter, "document (*.cbn)");
}

TEST(ScriptedServices, ClipboardBeepAndPreferencesFolder)
{
  ScriptedPlatform platform("/home/user/.config");
  // The services copied here still update the platform's own counters, as the checks below show.
  PlatformServices services = platform.Services();
  EXPECT_EQ(services.clipboard.Text(), "");
  services.clipboard.SetText("01\rétiquette");
  EXPECT_EQ(services.clipboard.Text(), "01\rétiquette");
  EXPECT_EQ(platform.clipboard.writes, 1);
  services.beeper.Beep();
  services.beeper.Beep();
  EXPECT_EQ(platform.beeper.beeps, 2);
  EXPECT_EQ(services.preferences.PreferencesFolder(), "/home/user/.config");
  // Built without a folder, the platform reports no preferences folder.
  EXPECT_EQ(ScriptedPlatform().Services().preferences.PreferencesFolder(), std::nullopt);
}
