#include <gtest/gtest.h>

#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "AsAnotherUser.h"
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

// Where the access list cannot be carried (extended attributes read-only), the document takes
// the new contents in place and keeps its list: user 4242 may still write it, and the owning
// group, which could not read it, still cannot; whether or not the mount also refuses the mode.
TEST_F(AtomicFileSaveOnMount, AnAccessListThatCannotBeCarriedStaysWithTheDocument)
{
  if (::geteuid() != 0) GTEST_SKIP() << "only root can act as other users";
  if (!HasTool("setfacl")) GTEST_SKIP() << "setfacl (acl) is not installed";
  const Umask mask(0022);
  ASSERT_EQ(::chmod(folder.Path().c_str(), 0755), 0);
  for (const char* options : {"--xattr-ro", "--xattr-ro --chmod-deny"}) {
    SCOPED_TRACE(options);
    const std::string inSource = Source() + "/plan.cbn";
    ASSERT_TRUE(WriteFileBytes(inSource, kOldBytes));
    ASSERT_EQ(::chown(inSource.c_str(), kOwner.uid, kTeam), 0);
    ASSERT_EQ(::chmod(inSource.c_str(), 0640), 0);
    ASSERT_TRUE(RunQuietly("setfacl -m u:4242:rw,g::--- '" + inSource + "'"));
    const std::optional<std::string> list = AttributeOf(inSource, kAccessList);
    ASSERT_TRUE(list.has_value());
    const struct stat before = StatusOf(inSource);
    {
      const BindMount mount(Source(), MountPoint(), options);
      ASSERT_MOUNTED(mount);
      EXPECT_TRUE(SaveText(MountPoint() + "/plan.cbn", "new"));
    }
    EXPECT_EQ(FileBytes(inSource), "new");
    ExpectTheSameFile(before, inSource);
    EXPECT_EQ(AttributeOf(inSource, kAccessList), list);
    EXPECT_EQ(OpenErrorAs(kColleague, inSource, O_RDWR), 0);
    EXPECT_EQ(OpenErrorAs(kOtherTeamMember, inSource, O_RDONLY), EACCES);
    ASSERT_EQ(::unlink(inSource.c_str()), 0);
  }
}

// A mount that will not give a new file away (it refuses a change of owner, answers it with
// success and makes none, or makes every new file its mounter's): the document takes the new
// contents in place and stays its owner's, in its group, with its mode, attributes and second
// hard link. Root saves another user's document; on the last, a user saves their own.
TEST_F(AtomicFileSaveOnMount, ADocumentStaysItsOwnersWhereTheMountKeepsNewFilesItsOwn)
{
  if (::geteuid() != 0) GTEST_SKIP() << "only root can make the files of other users";
  if (!HasTool("setfattr")) GTEST_SKIP() << "setfattr (attr) is not installed";
  ASSERT_EQ(::chmod(folder.Path().c_str(), 0755), 0);
  ASSERT_EQ(::chmod(Source().c_str(), 0777), 0);
  const User root{0, 0, {}};
  const struct
  {
    const char* options;
    User saver;
    User owner;
    gid_t group;
    mode_t mode;
  } cases[] = {
      {"--chown-deny", root, kOwner, kTeam, 0640},
      {"--chown-ignore --chgrp-ignore", root, kOwner, kTeam, 0640},
      {"--create-as-mounter", kColleague, kColleague, kColleague.gid, 0644},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options);
    const std::string inSource = Source() + "/plan.cbn";
    ASSERT_TRUE(WriteFileBytes(inSource, kOldBytes));
    ASSERT_EQ(::chown(inSource.c_str(), c.owner.uid, c.group), 0);
    ASSERT_EQ(::chmod(inSource.c_str(), c.mode), 0);
    ASSERT_TRUE(RunQuietly("setfattr -n user.note -v garder '" + inSource + "'"));
    ASSERT_EQ(::link(inSource.c_str(), (Source() + "/copie.cbn").c_str()), 0);
    const struct stat old = StatusOf(inSource);
    {
      const BindMount mount(Source(), MountPoint(), c.options);
      ASSERT_MOUNTED(mount);
      EXPECT_EQ(SaveAs(c.saver, MountPoint() + "/plan.cbn"), 0);
    }
    EXPECT_EQ(FileBytes(inSource), "new");
    ExpectTheSameFile(old, inSource);
    EXPECT_EQ(AttributeOf(inSource, "user.note"), std::string("garder"));
    EXPECT_EQ(TemporaryFolder::EntriesOf(Source()), (Names{"copie.cbn", "plan.cbn"}));
    ASSERT_EQ(::unlink(inSource.c_str()), 0);
    ASSERT_EQ(::unlink((Source() + "/copie.cbn").c_str()), 0);
  }
}

// In a folder whose default access list names user 4244, root saves a document of group 4250,
// mode 0640, with or without a list of its own. While it is written, the new file is root's
// alone: no group or other bits, nothing for a user or group a list names; unnamed, or under
// its hidden name on a mount that makes no unnamed file, where neither 4244 nor a member of
// root's own group (which the new file has then) can open it.
TEST_F(AtomicFileSaveOnMount, NobodyButItsOwnerMayOpenTheFileWhileItIsWritten)
{
  if (::geteuid() != 0) GTEST_SKIP() << "only root can act as other users";
  if (!HasTool("setfacl")) GTEST_SKIP() << "setfacl (acl) is not installed";
  ASSERT_EQ(::chmod(folder.Path().c_str(), 0755), 0);
  ASSERT_TRUE(RunQuietly("setfacl -d -m u:4244:rwx,m::rwx '" + Source() + "'"));
  const User rootsGroupMember{4245, 0, {}};
  const struct
  {
    bool throughMount;
    const char* list; // for setfacl -m, or none
  } cases[] = {{false, nullptr}, {false, "u:4242:rw"}, {true, nullptr}, {true, "u:4242:rw"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.throughMount ? "through bindfs, " : "in the folder, ")
                                    << (c.list != nullptr ? c.list : "no list"));
    const std::string inSource = Source() + "/plan.cbn";
    ASSERT_TRUE(WriteFileBytes(inSource, kOldBytes));
    ASSERT_EQ(::chown(inSource.c_str(), 0, kTeam), 0);
    ASSERT_TRUE(RunQuietly("setfacl -b '" + inSource + "'"));
    ASSERT_EQ(::chmod(inSource.c_str(), 0640), 0);
    if (c.list != nullptr) {
      ASSERT_TRUE(AddToAccessList(inSource, c.list));
    }
    {
      std::optional<BindMount> mount;
      if (c.throughMount) {
        mount.emplace(Source(), MountPoint(), "");
        ASSERT_MOUNTED(*mount);
      }
      const std::string folderSaved = c.throughMount ? MountPoint() : Source();
      TemporaryWatch seen;
      int strangerOpens = 0;
      int groupMemberOpens = 0;
      EXPECT_TRUE(SaveFileAtomically(folderSaved + "/plan.cbn", [&](std::ostream& out) {
        seen = TemporaryWatch::Of(folderSaved);
        if (c.throughMount) {
          strangerOpens = OpenErrorAs(kStranger, seen.path, O_RDONLY);
          groupMemberOpens = OpenErrorAs(rootsGroupMember, seen.path, O_RDONLY);
        }
        return WriteText(out, "new");
      }));
      ASSERT_TRUE(seen.found);
      EXPECT_EQ(seen.permissions & 0077, 0u) << std::oct << seen.permissions;
      EXPECT_EQ(seen.namedRights, 0u);
      if (c.throughMount) {
        EXPECT_EQ(strangerOpens, EACCES);
        EXPECT_EQ(groupMemberOpens, EACCES);
      }
    }
    EXPECT_EQ(FileBytes(inSource), "new");
    ASSERT_EQ(::unlink(inSource.c_str()), 0);
  }
}

// Through a mount whose extended attributes are read-only or hidden, a list the new file takes
// from its folder's default (naming user 4244) cannot be removed. Where it would give 4244
// more than the old file did (its group may read, others may not), the document takes the
// new contents in place: 4244, whom it shut out, still cannot read it, and its group still
// can. Where it would not (group and others alike), the file is replaced as anywhere else.
TEST_F(AtomicFileSaveOnMount, AListTheFolderPassesOnOpensNothingWhereItCannotBeRemoved)
{
  if (::geteuid() != 0) GTEST_SKIP() << "only root can act as other users";
  if (!HasTool("setfacl")) GTEST_SKIP() << "setfacl (acl) is not installed";
  ASSERT_EQ(::chmod(folder.Path().c_str(), 0755), 0);
  ASSERT_TRUE(RunQuietly("setfacl -d -m u:4244:rwx,m::rwx '" + Source() + "'"));
  const struct
  {
    mode_t mode;
    int strangerReads; // 0, or EACCES
    bool inPlace;
  } cases[] = {{0640, EACCES, true}, {0644, 0, false}};
  for (const char* options : {"--xattr-ro", "--xattr-none"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(options) + ", mode " + std::to_string(c.mode));
      const std::string inSource = Source() + "/plan.cbn";
      ASSERT_TRUE(WriteFileBytes(inSource, kOldBytes));
      ASSERT_TRUE(RunQuietly("setfacl -b '" + inSource + "'"));
      ASSERT_EQ(::chown(inSource.c_str(), kOwner.uid, kTeam), 0);
      ASSERT_EQ(::chmod(inSource.c_str(), c.mode), 0);
      ASSERT_EQ(OpenErrorAs(kStranger, inSource, O_RDONLY), c.strangerReads);
      const struct stat before = StatusOf(inSource);
      {
        const BindMount mount(Source(), MountPoint(), options);
        ASSERT_MOUNTED(mount);
        EXPECT_TRUE(SaveText(MountPoint() + "/plan.cbn", "new"));
      }
      EXPECT_EQ(FileBytes(inSource), "new");
      EXPECT_EQ(StatusOf(inSource).st_ino == before.st_ino, c.inPlace);
      EXPECT_EQ(StatusOf(inSource).st_uid, kOwner.uid);
      EXPECT_EQ(StatusOf(inSource).st_mode & 07777, c.mode);
      EXPECT_EQ(OpenErrorAs(kStranger, inSource, O_RDONLY), c.strangerReads);
      EXPECT_EQ(OpenErrorAs(kOtherTeamMember, inSource, O_RDONLY), 0);
      ASSERT_EQ(::unlink(inSource.c_str()), 0);
    }
  }
}
