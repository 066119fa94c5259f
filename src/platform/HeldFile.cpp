#include "platform/HeldFile.h"

#include <algorithm>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// As many links as the system follows in one path.
constexpr int kMostLinks = 40;

// The real path of the folder, which usually outlives the file, with the name in it; a path
// that ends in no name of its own ("/", "..") is resolved whole.
std::optional<fs::path> RealName(const fs::path& path)
{
  std::error_code error;
  const fs::path absolute = fs::absolute(path, error);
  if (error) return std::nullopt;
  const fs::path name = absolute.filename();
  const bool ownName = !name.empty() && name != "." && name != "..";
  fs::path real = fs::weakly_canonical(ownName ? absolute.parent_path() : absolute, error);
  if (error) return std::nullopt;
  if (ownName) real /= name;
  return real;
}

// The path's real name, then where each link in turn leads, whether or not a file is there.
std::vector<std::string> NamesOf(const std::string& path)
{
  std::vector<std::string> names;
  if (path.empty()) return names;
  fs::path next = path;
  for (int links = 0; links <= kMostLinks; ++links) {
    const std::optional<fs::path> name = RealName(next);
    if (!name || std::ranges::find(names, name->native()) != names.end()) break;
    names.push_back(name->native());
    std::error_code notALink;
    const fs::path target = fs::read_symlink(*name, notALink);
    if (notALink) break;
    next = target.is_absolute() ? target : name->parent_path() / target;
  }
  return names;
}

} // namespace

HeldFile::HeldFile(const std::string& path) : names_(NamesOf(path)), file_(FileIdentity::Of(path)) {}

bool HeldFile::Holds(const HeldFile& wanted) const
{
  for (const std::string& name : wanted.names_) {
    if (std::ranges::find(names_, name) != names_.end()) return true;
  }
  if (!wanted.file_) return false;
  // The name may lead to another file by now, put there by someone else: a save there
  // would replace that one.
  return wanted.file_ == file_ || (!names_.empty() && wanted.file_ == FileIdentity::Of(names_.front()));
}
