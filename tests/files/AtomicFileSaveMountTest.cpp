#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "BindMount.h"
#include "FileAttributes.h"
#include "FileBytes.h"
#include "SaveFixture.h"
#include "TemporaryWatch.h"
#include "Umask.h"
#include "files/AtomicFileSave.h"

namespace {

// The document lives in src; the save goes through the mount, as a user's would on a share.
class AtomicFileSaveOnMount : public AtomicFileSave
{
protected:
  void SetUp() override
  {
    AtomicFileSave::SetUp();
    ASSERT_EQ(::mkdir(Source().c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(MountPoint().c_str(), 0755), 0);
  }
  std::string Source() const { return InFolder("src"); }
  std::string MountPoint() const { return InFolder("mnt"); }
};

#define ASSERT_MOUNTED(mount)                                                                                \
  do {                                                                                                       \
    if (!(mount).IsMounted()) {                                                                              \
      if (BindMount::Required()) FAIL() << (mount).Reason() << " (CUBENOR_REQUIRE_FUSE is set)";             \
      GTEST_SKIP() << (mount).Reason();                                                                      \
    }                                                                                                        \
  } while (false)

} // namespace

// A mount that answers chmod with "permission denied" and makes no unnamed file: every save
// succeeds, over the same document again and again, and the file is made with the old one's
// permission bits (under the umask), which it keeps; a private document's new contents are
// never readable by others, even under umask 000.
TEST_F(AtomicFileSaveOnMount, SavesWhereTheFileSystemRefusesEveryMode)
{
  const BindMount mount(Source(), MountPoint(), "--chmod-deny");
  ASSERT_MOUNTED(mount);
  const struct
  {
    mode_t mode;
    mode_t umask;
  } cases[] = {{0640, 0022}, {0600, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::oct << c.mode << " under umask " << c.umask);
    const Umask mask(c.umask);
    const std::string inSource = Source() + "/plan.cbn";
    ASSERT_TRUE(WriteFileBytes(inSource, kOldBytes));
    ASSERT_EQ(::chmod(inSource.c_str(), c.mode), 0);
    for (const char* text : {"new", "again"}) {
      TemporaryWatch seen;
      EXPECT_TRUE(SaveFileAtomically(MountPoint() + "/plan.cbn", [&](std::ostream& out) {
        seen = TemporaryWatch::Of(MountPoint());
        return WriteText(out, text);
      }));
      EXPECT_EQ(FileBytes(inSource), text);
      EXPECT_TRUE(seen.found);
      EXPECT_EQ(seen.permissions & ~c.mode & 0777, 0u) << "while written: " << std::oct << seen.permissions;
      EXPECT_EQ(StatusOf(inSource).st_mode & 07777, c.mode);
      EXPECT_EQ(TemporaryFolder::EntriesOf(Source()), Names{"plan.cbn"});
    }
    ASSERT_EQ(::unlink(inSource.c_str()), 0);
  }
  // A new name, then the next save over it.
  for (const char* text : {"new", "again"}) {
    EXPECT_TRUE(SaveText(MountPoint() + "/nouveau.cbn", text));
    EXPECT_EQ(FileBytes(Source() + "/nouveau.cbn"), text);
  }
}

// Where the access list cannot be carried (extended attributes read-only), the saved file
// gives no class of users rights it did not have: the owning group, which could not read,
// still cannot (the mode is not the list's mask, 0660, but 0600), whether or not the mount
// also refuses the mode.
TEST_F(AtomicFileSaveOnMount, AnAccessListThatCannotBeCarriedOpensNothing)
{
  if (!HasTool("setfacl")) GTEST_SKIP() << "setfacl (acl) is not installed";
  const Umask mask(0022);
  for (const char* options : {"--xattr-ro", "--xattr-ro --chmod-deny"}) {
    SCOPED_TRACE(options);
    const std::string inSource = Source() + "/plan.cbn";
    ASSERT_TRUE(WriteFileBytes(inSource, kOldBytes));
    ASSERT_EQ(::chmod(inSource.c_str(), 0640), 0);
    ASSERT_TRUE(RunQuietly("setfacl -m u:4242:rw,g::--- '" + inSource + "'"));
    ASSERT_EQ(StatusOf(inSource).st_mode & 07777, 0660u);
    {
      const BindMount mount(Source(), MountPoint(), options);
      ASSERT_MOUNTED(mount);
      EXPECT_TRUE(SaveText(MountPoint() + "/plan.cbn", "new"));
    }
    EXPECT_EQ(FileBytes(inSource), "new");
    EXPECT_FALSE(AttributeOf(inSource, kAccessList).has_value());
    EXPECT_EQ(StatusOf(inSource).st_mode & 07777, 0600u);
    ASSERT_EQ(::unlink(inSource.c_str()), 0);
  }
}
