#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// The layer table of the README read as rules: for each source folder, the folders (and
// outside libraries, such as Qt) its files may include. A row's "may use" column lists
// names separated by commas; "everything below", "<name> and below" and "nothing" are
// read as the table means them, and a named layer brings what it may use itself, since
// libraries link what their dependencies declare.
class LayerRules
{
public:
  // Reads every row whose folder column holds `src/...`, top layer first.
  static LayerRules FromReadme(std::string_view markdown);

  // Folders as written in the table without "src/" ("sheet", "view3d/qt"), top first.
  const std::vector<std::string>& Folders() const { return folders_; }
  // The "may use" column of a folder as written, for messages.
  std::string Rule(const std::string& folder) const;
  // True when files of folder may include from used (a folder or an outside library).
  bool MayUse(const std::string& folder, const std::string& used) const;
  // The table folder a path under src/ lives in: the longest folder that holds it.
  std::optional<std::string> FolderOf(std::string_view path) const;
  // Names in the table that no rule knows; each one makes the table unreadable.
  const std::vector<std::string>& UnknownNames() const { return unknownNames_; }

private:
  void Resolve();
  std::set<std::string> NamesOf(std::size_t row);
  std::optional<std::string> FolderNamed(const std::string& name) const;

  std::vector<std::string> folders_;
  std::vector<std::string> rules_;
  std::map<std::string, std::set<std::string>> allowed_;
  std::vector<std::string> unknownNames_;
};
