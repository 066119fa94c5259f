#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "AsAnotherUser.h"
#include "TemporaryFolder.h"
#include "files/AtomicFileSave.h"

// A folder of the test's own to save into.
class AtomicFileSave : public testing::Test
{
protected:
  void SetUp() override { ASSERT_TRUE(folder.IsValid()); }
  std::string InFolder(const char* name) const { return folder.FilePath(name); }

  TemporaryFolder folder;
};

using Names = std::vector<std::string>;

inline const std::string kOldBytes("old\0document", 12);

inline bool WriteText(std::ostream& out, const std::string& text)
{
  return static_cast<bool>(out.write(text.data(), static_cast<std::streamsize>(text.size())));
}

// Writers that fail after a part of the document is out: one refuses, one throws.
inline bool RefuseAfterWriting(std::ostream& out)
{
  WriteText(out, "half");
  return false;
}

inline bool ThrowAfterWriting(std::ostream& out)
{
  WriteText(out, std::string(100'000, 'x'));
  throw std::runtime_error("no memory left");
}

inline bool SaveText(const std::string& path, const std::string& text)
{
  return SaveFileAtomically(path, [&text](std::ostream& out) { return WriteText(out, text); });
}

// What a child that saved text to path as user ended with: 0 saved, 1 the save failed,
// kCouldNotBecome.
inline int SaveAs(const User& user, const std::string& path, const std::string& text = "new")
{
  return ExitAs(user, [&] { return SaveText(path, text) ? 0 : 1; });
}

// The file at path is still the one status described, not a new one: same inode, owner,
// group, mode and number of hard links.
inline void ExpectTheSameFile(const struct stat& status, const std::string& path)
{
  struct stat now
  {
  };
  ASSERT_EQ(::stat(path.c_str(), &now), 0) << path;
  EXPECT_EQ(now.st_ino, status.st_ino);
  EXPECT_EQ(now.st_uid, status.st_uid);
  EXPECT_EQ(now.st_gid, status.st_gid);
  EXPECT_EQ(now.st_mode & 07777, status.st_mode & 07777);
  EXPECT_EQ(now.st_nlink, status.st_nlink);
}

inline std::ptrdiff_t OpenDescriptors()
{
  return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
}

inline struct stat StatusOf(const std::string& path)
{
  struct stat status
  {
  };
  EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
  return status;
}
