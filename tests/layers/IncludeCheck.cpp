/*
 * Turns source text into the includes the layer table rules and checks each one against
 * LayerRules. IncludeOn reads one line, Includes gathers a file's includes line by line, and
 * Violations finds the table folder of both the including file and the included path through
 * FolderOf, then asks MayUse and writes one message for each refusal. FoldersOutsideTable compares
 * a folder listing with the table's rows. ReadSources and ListFolders walk a tree and return paths
 * relative to its root, with forward slashes and sorted, so the messages come out in a fixed
 * order.
 */
#include "IncludeCheck.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>

namespace IncludeCheck {

namespace {

struct Include
{
  std::string spelling; // "sheet/CTableau.h" or <QWidget>, as the file writes it
  std::string path;     // the quoted path; empty for a Qt header
};

// The include a line makes, if it makes one of those the table rules: a quoted path, or a
// Qt header (<QWidget>, <QtCore/QString>).
std::optional<Include> IncludeOn(std::string_view line)
{
  const auto skipBlanks = [&line] {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
      line.remove_prefix(1);
  };
  // The '#' and the word include may each be preceded by spaces or tabs, so a line such as "  #
  // include" is read as well.
  skipBlanks();
  if (line.empty() || line.front() != '#') return std::nullopt;
  line.remove_prefix(1);
  skipBlanks();
  if (line.substr(0, 7) != "include") return std::nullopt;
  line.remove_prefix(7);
  skipBlanks();
  if (line.empty()) return std::nullopt;
  // A line with neither a quote nor an angle bracket gets close '\0', which leaves end at npos and
  // rejects the line; an unclosed quote or bracket is rejected the same way.
  const char close = line.front() == '"' ? '"' : line.front() == '<' ? '>' : '\0';
  const std::size_t end = close ? line.find(close, 1) : std::string_view::npos;
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view inside = line.substr(1, end - 1);
  if (close == '"') return Include{"\"" + std::string(inside) + "\"", std::string(inside)};
  // Angle-bracket headers count only if they start with Q: <QString> becomes a Qt include with an
  // empty path, while <string> yields nothing and is never checked.
  if (!inside.empty() && inside.front() == 'Q') return Include{"<" + std::string(inside) + ">", ""};
  return std::nullopt;
}

std::vector<Include> Includes(const std::string& text)
{
  std::vector<Include> includes;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (std::optional<Include> include = IncludeOn(line)) includes.push_back(std::move(*include));
  }
  return includes;
}

} // namespace

std::vector<std::string> Violations(const LayerRules& rules, const std::vector<SourceFile>& files)
{
  std::vector<std::string> violations;
  for (const SourceFile& file : files) {
    // Files directly in src/ have no slash and are skipped, so main.cpp may include anything.
    if (file.path.find('/') == std::string::npos) continue;
    const std::optional<std::string> folder = rules.FolderOf(file.path);
    if (!folder) continue; // FoldersOutsideTable names it
    for (const Include& include : Includes(file.text)) {
      // A Qt header has no path and is checked as the outside library "Qt"; a quoted path in no
      // table folder, such as "Helper.h", leaves used empty and always makes a violation.
      const std::optional<std::string> used =
          include.path.empty() ? std::optional<std::string>("Qt") : rules.FolderOf(include.path);
      if (used && rules.MayUse(*folder, *used)) continue;
      std::string message = "src/" + file.path + " includes " + include.spelling;
      if (!used)
        message += " from no folder of the layer table";
      else
        message += " from " + (include.path.empty() ? *used : "src/" + *used);
      message += ", but src/" + *folder + " may use: " + rules.Rule(*folder);
      violations.push_back(message);
    }
  }
  return violations;
}

std::vector<std::string> FoldersOutsideTable(const LayerRules& rules, const std::vector<std::string>& folders)
{
  std::vector<std::string> outside;
  for (const std::string& folder : folders) {
    if (std::find(rules.Folders().begin(), rules.Folders().end(), folder) == rules.Folders().end())
      outside.push_back(folder);
  }
  return outside;
}

std::vector<SourceFile> ReadSources(const std::filesystem::path& root)
{
  std::vector<SourceFile> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const auto extension = entry.path().extension();
    // Only regular files ending in .h or .cpp are read, and they are read in binary, so line
    // endings are not translated.
    if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    files.push_back({entry.path().lexically_relative(root).generic_string(), text.str()});
  }
  // Sorting by relative path makes the order of files, and so of the violation messages,
  // independent of the order of the directory walk.
  std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
  return files;
}

std::vector<std::string> ListFolders(const std::filesystem::path& root)
{
  std::vector<std::string> folders;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    // Directories at every depth are listed, so a nested folder such as sheet/extra must have its
    // own row in the table.
    if (entry.is_directory()) folders.push_back(entry.path().lexically_relative(root).generic_string());
  }
  std::sort(folders.begin(), folders.end());
  return folders;
}

} // namespace IncludeCheck
