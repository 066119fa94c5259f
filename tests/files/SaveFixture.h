#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <vector>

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

inline bool SaveText(const std::string& path, const std::string& text)
{
  return SaveFileAtomically(path, [&text](std::ostream& out) { return WriteText(out, text); });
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
