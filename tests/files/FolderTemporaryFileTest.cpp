#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "FileBytes.h"
#include "TemporaryFolder.h"
#include "Umask.h"
#include "files/FileDescriptor.h"
#include "files/FolderTemporaryFile.h"

namespace {

using Naming = FolderTemporaryFile::Naming;
using Names = std::vector<std::string>;

bool WriteText(const FolderTemporaryFile& file, const std::string& text)
{
  return ::write(file.Descriptor(), text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

} // namespace

// Unnamed or under a short hidden name (where the file system cannot make an unnamed file),
// the file is out of sight while written, takes the name it is put in place of, and is gone
// when dropped before that.
TEST(FolderTemporaryFile, StaysOutOfSightUntilPutInPlace)
{
  for (const Naming naming : {Naming::UnnamedWherePossible, Naming::HiddenName}) {
    const bool hidden = naming == Naming::HiddenName;
    SCOPED_TRACE(hidden ? "under a hidden name" : "unnamed");
    TemporaryFolder folderDir;
    ASSERT_TRUE(folderDir.IsValid());
    const FileDescriptor folder(::open(folderDir.Path().c_str(), O_RDONLY | O_DIRECTORY));
    const std::string target = folderDir.FilePath("plan.cbn");
    ASSERT_TRUE(WriteFileBytes(target, "old"));
    {
      FolderTemporaryFile dropped(folder.Get(), 0666, naming);
      ASSERT_TRUE(dropped.IsOpen());
      ASSERT_TRUE(WriteText(dropped, "half"));
      const std::string& name = dropped.HiddenName();
      EXPECT_EQ(name.empty(), !hidden);
      if (hidden) {
        EXPECT_EQ(name.front(), '.');
        EXPECT_LE(name.size(), 16u);
        EXPECT_EQ(folderDir.Entries(), (Names{name, "plan.cbn"}));
      } else {
        EXPECT_EQ(folderDir.Entries(), Names{"plan.cbn"});
      }
    }
    EXPECT_EQ(folderDir.Entries(), Names{"plan.cbn"}) << "dropped, it leaves nothing";

    FolderTemporaryFile file(folder.Get(), 0666, naming);
    ASSERT_TRUE(WriteText(file, "new"));
    EXPECT_TRUE(file.PutInPlaceOf("plan.cbn"));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(FileBytes(target), "new");
    EXPECT_EQ(folderDir.Entries(), Names{"plan.cbn"});
  }
}

// The file has the permissions it is made with from the start, under the umask, however it
// is made: a reader cannot open it while it is written where the permissions say no.
TEST(FolderTemporaryFile, IsMadeWithThePermissionsItIsGivenUnderTheUmask)
{
  const struct
  {
    mode_t permissions;
    mode_t umask;
    mode_t made;
  } cases[] = {
      {0600, 0, 0600},
      {0640, 0, 0640},
      {0666, 0022, 0644},
      {0660, 0077, 0600},
  };
  TemporaryFolder folderDir;
  ASSERT_TRUE(folderDir.IsValid());
  const FileDescriptor folder(::open(folderDir.Path().c_str(), O_RDONLY | O_DIRECTORY));
  for (const Naming naming : {Naming::UnnamedWherePossible, Naming::HiddenName}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << (naming == Naming::HiddenName ? "hidden name " : "unnamed ")
                                      << std::oct << c.permissions << " under umask " << c.umask);
      const Umask mask(c.umask);
      const FolderTemporaryFile file(folder.Get(), c.permissions, naming);
      ASSERT_TRUE(file.IsOpen());
      struct stat made
      {
      };
      ASSERT_EQ(::fstat(file.Descriptor(), &made), 0);
      EXPECT_EQ(made.st_mode & 07777, c.made);
    }
  }
}
