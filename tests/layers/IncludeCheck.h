#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "LayerRules.h"

// Checks the includes of the sources against the layer table: a file may include its own
// folder and what its folder may use, nothing above it or beside it.
namespace IncludeCheck {

struct SourceFile
{
  std::string path; // relative to src/, as includes name it: "sheet/CTableau.h"
  std::string text;
};

// One message per include against the table, naming the file, the include and the rule.
// Files directly in src/ (the program itself) may include everything.
std::vector<std::string> Violations(const LayerRules& rules, const std::vector<SourceFile>& files);
// The folders (relative to src/) that are not rows of the table.
std::vector<std::string> FoldersOutsideTable(const LayerRules& rules,
                                             const std::vector<std::string>& folders);

// Every .h and .cpp under root, and every folder under it.
std::vector<SourceFile> ReadSources(const std::filesystem::path& root);
std::vector<std::string> ListFolders(const std::filesystem::path& root);

} // namespace IncludeCheck
