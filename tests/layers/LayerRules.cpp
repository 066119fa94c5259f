/*
 * Parses the layer table of a Markdown text into parallel lists of folders and their may-use
 * columns, then resolves each column into the full set of names a folder may include. FromReadme
 * collects every row before calling Resolve, because "below" refers to rows later in the table.
 * Resolve calls NamesOf for each row to get the names it lists directly, recording names no rule
 * knows in unknownNames_, and then follows those names through the other rows to fill allowed_.
 * MayUse and FolderOf answer their queries from allowed_ and folders_ afterwards.
 */
#include "LayerRules.h"

#include <algorithm>
#include <sstream>

namespace {

// How the table names layers in prose, and the outside libraries it names.
const std::map<std::string, std::string, std::less<>> kPhrases = {
    {"3-D view window", "view3d/qt"},
    {"3-D view core", "view3d"},
    {"platform Qt", "platform/qt"},
    {"3-D maths", "math3d"},
};
// These names are accepted as they stand and have no row behind them, so Resolve treats them as
// leaves.
const std::set<std::string, std::less<>> kOutsideLibraries = {"Qt"};

std::string Trim(std::string_view s)
{
  // Backticks are trimmed along with blanks, so the cell `src/app` yields src/app; a cell made
  // only of these characters yields an empty string.
  const auto first = s.find_first_not_of(" \t`");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t`");
  return std::string(s.substr(first, last - first + 1));
}

std::vector<std::string> Split(std::string_view s, char separator)
{
  std::vector<std::string> parts;
  std::size_t start = 0;
  // Each part is trimmed; n separators give n + 1 parts, so a row ending in '|' ends with an empty
  // part.
  for (std::size_t at; (at = s.find(separator, start)) != std::string_view::npos; start = at + 1)
    parts.push_back(Trim(s.substr(start, at - start)));
  parts.push_back(Trim(s.substr(start)));
  return parts;
}

bool EndsWith(std::string_view s, std::string_view end)
{
  return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

} // namespace

LayerRules LayerRules::FromReadme(std::string_view markdown)
{
  LayerRules rules;
  std::istringstream lines{std::string(markdown)};
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] != '|') continue;
    // | layer | folder | library | what | may use |
    const std::vector<std::string> cells = Split(std::string_view(line).substr(1), '|');
    // Example: "| shell | `src/app` | `a` | start-up | everything below |" without its first bar
    // splits into six cells, with cells[1] "src/app" and cells[4] "everything below". Header and
    // separator rows fail the src/ test, and rows of fewer than five cells are skipped.
    if (cells.size() < 5 || cells[1].rfind("src/", 0) != 0) continue;
    rules.folders_.push_back(cells[1].substr(4));
    rules.rules_.push_back(cells[4]);
  }
  rules.Resolve();
  return rules;
}

std::string LayerRules::Rule(const std::string& folder) const
{
  const auto it = std::find(folders_.begin(), folders_.end(), folder);
  // folders_ and rules_ are parallel, so the folder's index picks its column; an unknown folder
  // gives an empty string.
  return it == folders_.end() ? std::string() : rules_[static_cast<std::size_t>(it - folders_.begin())];
}

bool LayerRules::MayUse(const std::string& folder, const std::string& used) const
{
  if (folder == used) return true;
  const auto it = allowed_.find(folder);
  return it != allowed_.end() && it->second.count(used) > 0;
}

std::optional<std::string> LayerRules::FolderOf(std::string_view path) const
{
  std::optional<std::string> best;
  for (const std::string& folder : folders_) {
    // A folder holds a path only when the path goes on past it with a '/': "sheet" holds
    // "sheet/CTableau.h" but neither "sheetwindow/x.h" nor "sheet" itself. Of several holders the
    // longest wins, so "view3d/qt/W.h" goes to view3d/qt rather than to view3d.
    const bool holds =
        path.size() > folder.size() && path.substr(0, folder.size()) == folder && path[folder.size()] == '/';
    if (holds && (!best || folder.size() > best->size())) best = folder;
  }
  return best;
}

std::optional<std::string> LayerRules::FolderNamed(const std::string& name) const
{
  // Prose phrases are tried before folder names as written.
  if (const auto phrase = kPhrases.find(name); phrase != kPhrases.end()) return phrase->second;
  if (std::find(folders_.begin(), folders_.end(), name) != folders_.end()) return name;
  return std::nullopt;
}

// The names a row lists directly, as folders or outside libraries.
std::set<std::string> LayerRules::NamesOf(std::size_t row)
{
  std::set<std::string> names;
  const auto below = [&](std::size_t from) {
    for (std::size_t i = from; i < folders_.size(); ++i)
      names.insert(folders_[i]);
  };
  for (const std::string& item : Split(rules_[row], ',')) {
    if (item == "nothing") continue;
    // Rows run top first, so "below" means every row after this one.
    if (item == "everything below") {
      below(row + 1);
      continue;
    }
    if (kOutsideLibraries.count(item) > 0) {
      names.insert(item);
      continue;
    }
    const bool andBelow = EndsWith(item, " and below");
    // 10 is the length of " and below".
    const std::string name = andBelow ? Trim(item.substr(0, item.size() - 10)) : item;
    const std::optional<std::string> folder = FolderNamed(name);
    // An empty item, for example from a trailing comma, also ends up here as unknown.
    if (!folder) {
      unknownNames_.push_back("src/" + folders_[row] + ": \"" + item + "\"");
      continue;
    }
    names.insert(*folder);
    if (andBelow) {
      // If a phrase names a folder that has no row, at is end, so below starts past the last row
      // and adds nothing more.
      const auto at = std::find(folders_.begin(), folders_.end(), *folder);
      below(static_cast<std::size_t>(at - folders_.begin()) + 1);
    }
  }
  return names;
}

// A folder may use what it names and, through them, what they may use.
void LayerRules::Resolve()
{
  std::map<std::string, std::set<std::string>> direct;
  for (std::size_t row = 0; row < folders_.size(); ++row)
    direct[folders_[row]] = NamesOf(row);
  // Example: view3d/qt names view3d and platform/qt; view3d adds sheet and platform, and
  // platform/qt adds Qt. So view3d/qt reaches five names, but not shapes.
  for (const std::string& folder : folders_) {
    std::set<std::string>& reached = allowed_[folder];
    std::vector<std::string> pending(direct[folder].begin(), direct[folder].end());
    while (!pending.empty()) {
      const std::string name = pending.back();
      pending.pop_back();
      // insert fails for a name that has already been reached, which stops both cycles and
      // repeated names.
      if (!reached.insert(name).second) continue;
      const auto further = direct.find(name);
      if (further != direct.end())
        pending.insert(pending.end(), further->second.begin(), further->second.end());
    }
  }
}
