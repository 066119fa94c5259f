#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <sys/xattr.h>

// The system's own tools (acl, attr, bindfs) set up what a save must keep; they are test
// tools only, so a test without them skips.
inline bool RunQuietly(const std::string& command)
{
  return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

inline bool HasTool(const std::string& name)
{
  return RunQuietly("command -v " + name);
}

// Gives the users and groups of entries ("u:4242:rw,g::---") those rights in path's access list.
inline bool AddToAccessList(const std::string& path, const std::string& entries)
{
  return RunQuietly("setfacl -m " + entries + " '" + path + "'");
}

// An extended attribute of the file at path, empty when it has none of that name.
inline std::optional<std::string> AttributeOf(const std::string& path, const char* name)
{
  std::string value(4096, '\0');
  const ssize_t size = ::getxattr(path.c_str(), name, value.data(), value.size());
  if (size < 0) return std::nullopt;
  value.resize(static_cast<std::size_t>(size));
  return value;
}

inline constexpr const char* kAccessList = "system.posix_acl_access";
