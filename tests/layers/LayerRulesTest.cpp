/*
 * Tests LayerRules and IncludeCheck against a small table written in the README's form. kTable
 * holds a prose line with a bar, a header row, a separator row, nine folder rows and a second
 * table whose rows are too short, so the tests show which lines FromReadme keeps. The cases cover
 * reading the table, resolving rules, finding the folder of a path, and the messages that
 * Violations and FoldersOutsideTable return.
 */
#include <gtest/gtest.h>

#include <string>

#include "IncludeCheck.h"
#include "LayerRules.h"

namespace {

// A table written the way the README writes its own, with fewer layers.
constexpr const char* kTable = R"(Some text | with a bar.

| layer | folder | library | what | may use |
|---|---|---|---|---|
| shell | `src/app` | `a` | start-up | everything below |
| windows | `src/dialogs` | `d` | boxes | 3-D view window, shapes and below |
| | `src/view3d/qt` | `vq` | the window | 3-D view core, platform Qt |
| | `src/platform/qt` | `pq` | the toolkit side | platform, Qt |
| model | `src/view3d` | `v` | the core | sheet, platform |
| | `src/shapes` | `s` | shapes | sheet |
| | `src/sheet` | `sh` | cells | platform |
| | `src/prefs` | `p` | frames | nothing |
| | `src/platform` | `pl` | seams | nothing |

| folder | what |
|---|---|
| `src/main.cpp` | the program |
)";

} // namespace

TEST(LayerRules, ReadsTheRowsOfTheLayerTableTopFirst)
{
  const LayerRules rules = LayerRules::FromReadme(kTable);
  // Only the nine src/ rows are kept, in table order; the prose line, the header, the separator
  // and the two-column second table are all dropped.
  const std::vector<std::string> expected = {"app",    "dialogs", "view3d/qt", "platform/qt", "view3d",
                                             "shapes", "sheet",   "prefs",     "platform"};
  EXPECT_EQ(rules.Folders(), expected);
  EXPECT_TRUE(rules.UnknownNames().empty());
  // Rule returns the column as written, trimmed, not the resolved set.
  EXPECT_EQ(rules.Rule("dialogs"), "3-D view window, shapes and below");
}

TEST(LayerRules, WhatEachFolderMayUse)
{
  const LayerRules rules = LayerRules::FromReadme(kTable);
  // Each case pairs a folder with a name and says whether MayUse should allow it. Several cases
  // follow chains through Resolve, such as dialogs reaching Qt by way of view3d/qt and
  // platform/qt.
  const struct
  {
    const char* folder;
    const char* used;
    bool allowed;
  } cases[] = {
      {"sheet", "sheet", true},                                      // its own folder
      {"app", "platform", true},                                     // everything below
      {"app", "dialogs", true},         {"dialogs", "app", false},   // upward
      {"dialogs", "view3d/qt", true},                                // named in prose
      {"dialogs", "platform/qt", true},                              // through what a named layer may use
      {"dialogs", "Qt", true},          {"dialogs", "shapes", true}, // "shapes and below"
      {"dialogs", "prefs", true},       {"view3d/qt", "view3d", true},
      {"view3d/qt", "sheet", true},   // through the 3-D view core
      {"view3d/qt", "shapes", false}, // below it, but named by nobody it names
      {"view3d", "shapes", false},    // sideways
      {"shapes", "view3d", false},    // upward
      {"shapes", "platform", true},   // through the sheet
      {"sheet", "Qt", false},         // the model has no toolkit
      {"prefs", "platform", false},   // nothing
      {"platform", "prefs", false},     {"platform/qt", "platform", true},
  };
  // The streamed folder and name show which case failed.
  for (const auto& c : cases)
    EXPECT_EQ(rules.MayUse(c.folder, c.used), c.allowed) << c.folder << " using " << c.used;
}

TEST(LayerRules, NamesNoRuleKnowsMakeTheTableUnreadable)
{
  // The first row names b after a phrase that no rule knows.
  const LayerRules rules =
      LayerRules::FromReadme("| x | `src/a` | l | w | the moon, b |\n| | `src/b` | l | w | nothing |\n");
  ASSERT_EQ(rules.UnknownNames().size(), 1u);
  // The message names the row's folder and the item exactly as written.
  EXPECT_EQ(rules.UnknownNames()[0], "src/a: \"the moon\"");
  // An unknown name is recorded and skipped, and the rest of the row still resolves.
  EXPECT_TRUE(rules.MayUse("a", "b"));
}

TEST(LayerRules, TheFolderOfAPathIsTheLongestThatHoldsIt)
{
  const LayerRules rules = LayerRules::FromReadme(kTable);
  EXPECT_EQ(rules.FolderOf("view3d/qt/WindGraph3D.h"), "view3d/qt");
  EXPECT_EQ(rules.FolderOf("view3d/View3DCore.h"), "view3d");
  // The character after "sheet" is 'w', not '/', so sheet does not hold this path.
  EXPECT_EQ(rules.FolderOf("sheetwindow/Fenetre1.h"), std::nullopt); // not "sheet"
  // A path with no slash lies in no folder.
  EXPECT_EQ(rules.FolderOf("Helper.h"), std::nullopt);
}

TEST(IncludeCheck, NamesTheFileTheIncludeAndTheRuleOfEachIncludeAgainstTheTable)
{
  const LayerRules rules = LayerRules::FromReadme(kTable);
  // main.cpp lies directly in src/ and is skipped; <string> does not start with Q and is ignored;
  // the indented "  #  include" is still read; dialogs/OptionDoc.cpp passes because Qt and
  // platform/qt are reached through view3d/qt.
  const std::vector<IncludeCheck::SourceFile> files = {
      {"main.cpp", "#include \"app/CApp.h\"\n"},
      {"sheet/CTableau.h",
       "#include <string>\n#include \"sheet/CCellule.h\"\n#include \"platform/Signal.h\"\n"},
      {"sheet/CTableau.cpp",
       "#include \"sheet/CTableau.h\"\n  #  include \"dialogs/OptionDoc.h\" // upward\n"},
      {"shapes/CCelCube.cpp", "#include \"view3d/X3Core.h\"\n"},
      {"view3d/View3DCore.h", "#include <QString>\n#include \"Helper.h\"\n"},
      {"dialogs/OptionDoc.cpp", "#include <QDialog>\n#include \"platform/qt/QtPlatform.h\"\n"},
  };
  // Messages come in file order and then in include order. The Qt include says "from Qt", the
  // others say "from src/...", and Helper.h lies in no folder.
  const std::vector<std::string> expected = {
      "src/sheet/CTableau.cpp includes \"dialogs/OptionDoc.h\" from src/dialogs, but src/sheet may use: "
      "platform",
      "src/shapes/CCelCube.cpp includes \"view3d/X3Core.h\" from src/view3d, but src/shapes may use: sheet",
      "src/view3d/View3DCore.h includes <QString> from Qt, but src/view3d may use: sheet, platform",
      "src/view3d/View3DCore.h includes \"Helper.h\" from no folder of the layer table, but src/view3d may "
      "use: "
      "sheet, platform",
  };
  EXPECT_EQ(IncludeCheck::Violations(rules, files), expected);
}

TEST(IncludeCheck, NamesFoldersThatAreNotInTheTable)
{
  const LayerRules rules = LayerRules::FromReadme(kTable);
  const std::vector<std::string> expected = {"sheet/extra"};
  // sheet/extra is reported even though sheet is a row, and the result keeps the order of the
  // given list.
  EXPECT_EQ(IncludeCheck::FoldersOutsideTable(rules, {"sheet", "sheet/extra", "view3d", "view3d/qt"}),
            expected);
}
