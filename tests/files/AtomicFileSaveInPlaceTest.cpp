#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "AsAnotherUser.h"
#include "FileAttributes.h"
#include "FileBytes.h"
#include "SaveFixture.h"
#include "TmpfsMount.h"
#include "files/AtomicFileSave.h"

// A colleague who may write another user's document cannot give a new file to that user: the
// save writes into the document itself, which stays whatever it was but its contents.

// User 4243's document, which user 4242 may write (as the access list names them or one of
// their groups, or through a shared folder's group), saved by 4242: it stays 4243's, in its
// group, with its mode, list, attributes, inode and second hard link, and holds the new
// contents; its owner and the group's other members still open it to read and write.
TEST_F(AtomicFileSave, AColleaguesSaveLeavesTheDocumentItsOwners)
{
  if (::geteuid() != 0) GTEST_SKIP() << "only root can make the files of other users";
  if (!HasTool("setfacl") || !HasTool("setfattr"))
    GTEST_SKIP() << "setfacl and setfattr (acl, attr) are not installed";
  ASSERT_EQ(::chmod(folder.Path().c_str(), 0755), 0);
  const struct
  {
    const char* how;
    gid_t folderGroup;
    mode_t folderMode;
    gid_t group;
    mode_t mode;
    const char* list; // for setfacl -m, or none
    User saver;
    std::vector<User> stillWrite;
  } cases[] = {
      {"the access list names the colleague", 0, 0777, kOwner.gid, 0640, "u:4242:rw", kColleague, {kOwner}},
      {"the access list names a group of the colleague's",
       0,
       0777,
       kOwner.gid,
       0640,
       "g:4250:rw",
       kTeamMember,
       {kOwner, kOtherTeamMember}},
      {"a shared folder passes its group on",
       kTeam,
       02775,
       kTeam,
       0664,
       nullptr,
       kTeamMember,
       {kOwner, kOtherTeamMember}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    const std::string shared = InFolder("commun");
    ASSERT_EQ(::mkdir(shared.c_str(), 0700), 0);
    ASSERT_EQ(::chown(shared.c_str(), 0, c.folderGroup), 0);
    ASSERT_EQ(::chmod(shared.c_str(), c.folderMode), 0);
    const std::string path = shared + "/plan.cbn";
    ASSERT_TRUE(WriteFileBytes(path, kOldBytes));
    ASSERT_EQ(::chown(path.c_str(), kOwner.uid, c.group), 0);
    ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
    if (c.list != nullptr) {
      ASSERT_TRUE(AddToAccessList(path, c.list));
    }
    ASSERT_TRUE(RunQuietly("setfattr -n user.note -v garder '" + path + "'"));
    ASSERT_EQ(::link(path.c_str(), (shared + "/copie.cbn").c_str()), 0);
    const struct stat old = StatusOf(path);
    const std::optional<std::string> list = AttributeOf(path, kAccessList);

    EXPECT_EQ(SaveAs(c.saver, path), 0);
    EXPECT_EQ(FileBytes(path), "new");
    EXPECT_EQ(FileBytes(shared + "/copie.cbn"), "new");
    ExpectTheSameFile(old, path);
    EXPECT_EQ(AttributeOf(path, kAccessList), list);
    EXPECT_EQ(AttributeOf(path, "user.note"), std::string("garder"));
    EXPECT_EQ(TemporaryFolder::EntriesOf(shared), (Names{"copie.cbn", "plan.cbn"}));
    for (const User& user : c.stillWrite)
      EXPECT_EQ(OpenErrorAs(user, path, O_RDWR), 0) << "user " << user.uid;
    std::filesystem::remove_all(shared);
  }
}

// A colleague's save that fails, whether the writer refuses or throws or the disk has no room
// for the new contents beside the old (a tmpfs of 256 KiB: the new file fits, the space for
// the same bytes in the document cannot be reserved), leaves the document as it was.
TEST_F(AtomicFileSave, AFailedSaveIntoTheDocumentLeavesItAsItWas)
{
  if (::geteuid() != 0) GTEST_SKIP() << "only root can make the files of other users";
  ASSERT_EQ(::chmod(folder.Path().c_str(), 0755), 0);
  const std::string small = InFolder("petit");
  ASSERT_EQ(::mkdir(small.c_str(), 0755), 0);
  const TmpfsMount mount(small, "size=256k,mode=0777");
  ASSERT_MOUNTED(mount);
  const struct
  {
    const char* how;
    std::function<bool(std::ostream&)> write;
  } cases[] = {
      {"the writer refuses after writing", RefuseAfterWriting},
      {"the writer throws", ThrowAfterWriting},
      {"no room for the new contents twice",
       [](std::ostream& out) { return WriteText(out, std::string(150'000, 'x')); }},
  };
  const std::string path = small + "/plan.cbn";
  ASSERT_TRUE(WriteFileBytes(path, kOldBytes));
  ASSERT_EQ(::chown(path.c_str(), kOwner.uid, kOwner.gid), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
  const struct stat old = StatusOf(path);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    EXPECT_EQ(ExitAs(kColleague, [&] { return SaveFileAtomically(path, c.write) ? 0 : 1; }), 1);
    EXPECT_EQ(FileBytes(path), kOldBytes);
    ExpectTheSameFile(old, path);
    EXPECT_EQ(TemporaryFolder::EntriesOf(small), Names{"plan.cbn"});
  }
}
