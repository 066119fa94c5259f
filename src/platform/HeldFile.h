#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/FileIdentity.h"

// What a document window holds of its file, taken when it opens or saves it: the file's name
// and the file itself. The name is the folder's real path (links, "." and ".." resolved) with
// the name in it, and the names a symbolic link there leads to, where the window's saves
// write: it stays held once its file is moved away or removed. The file is the one found
// then, wherever it goes.
class HeldFile
{
public:
  // Takes what path (the file system's bytes) names now.
  explicit HeldFile(const std::string& path);

  // Whether wanted, taken now, names what this holds: one of its names, compared as the file
  // system does (bytes, case kept), or its file: the one taken, or the one its name leads to
  // now.
  bool Holds(const HeldFile& wanted) const;

private:
  std::vector<std::string> names_;
  std::optional<FileIdentity> file_;
};
