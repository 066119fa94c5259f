#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "IncludeCheck.h"
#include "LayerRules.h"

namespace {

const std::filesystem::path kRoot = CUBENOR_SOURCE_DIR;

LayerRules ReadmeRules()
{
  std::ifstream in(kRoot / "README.md", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return LayerRules::FromReadme(text.str());
}

} // namespace

// The README's layer table is the rule: every folder of src/ is a row of it, and no include
// runs up or sideways against it.
TEST(SourceTreeLayers, EveryFolderIsInTheReadmeLayerTable)
{
  const LayerRules rules = ReadmeRules();
  ASSERT_GE(rules.Folders().size(), 10u) << "README.md: the layer table was not found";
  for (const std::string& name : rules.UnknownNames())
    ADD_FAILURE() << "README.md layer table: unknown name " << name;
  for (const std::string& folder :
       IncludeCheck::FoldersOutsideTable(rules, IncludeCheck::ListFolders(kRoot / "src")))
    ADD_FAILURE() << "src/" << folder << " is not in the README's layer table";
}

TEST(SourceTreeLayers, IncludesFollowTheReadmeLayerTable)
{
  const LayerRules rules = ReadmeRules();
  const std::vector<IncludeCheck::SourceFile> files = IncludeCheck::ReadSources(kRoot / "src");
  ASSERT_GE(files.size(), 100u);
  for (const std::string& violation : IncludeCheck::Violations(rules, files))
    ADD_FAILURE() << violation;
}
