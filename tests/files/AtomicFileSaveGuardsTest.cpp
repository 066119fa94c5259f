#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "AsAnotherUser.h"
#include "FileAttributes.h"
#include "FileBytes.h"
#include "SaveFixture.h"
#include "TemporaryWatch.h"
#include "TmpfsMount.h"
#include "Umask.h"
#include "files/AtomicFileSave.h"

namespace {

constexpr gid_t kProjectGroup = 4343;

// The document: mode 0640, user 4242 may write, the owning group may not read (the
// mode shows the list's mask, 0660), and a note of the user's own.
bool MakeGuardedDocument(const std::string& path)
{
  return WriteFileBytes(path, kOldBytes) && ::chmod(path.c_str(), 0640) == 0 &&
         RunQuietly("setfacl -m u:4242:rw,g::--- '" + path + "'") &&
         RunQuietly("setfattr -n user.note -v garder '" + path + "'");
}

bool HasAccessListTools()
{
  return HasTool("setfacl") && HasTool("setfattr");
}

} // namespace

// Under umask 000, the new contents of a private document lie in a file nobody else may read
// or write for the whole write; a folder's default access list gives nobody a way in either.
TEST_F(AtomicFileSave, TheNewFileIsNeverMoreOpenThanTheOldWhileWritten)
{
  const Umask open(0);
  const struct
  {
    const char* how;
    mode_t mode;
    const char* setUp; // a command on the document, or on the folder ({} for its path)
  } cases[] = {
      {"a private document", 0600, nullptr},
      {"a document with an access list", 0640, "setfacl -m u:4242:rw,g::--- {file}"},
      {"a private document in a folder that lets user 4242 write new files", 0600,
       "setfacl -d -m u:4242:rw {folder}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    const std::string path = InFolder("plan.cbn");
    ASSERT_TRUE(WriteFileBytes(path, kOldBytes));
    ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
    if (c.setUp != nullptr) {
      if (!HasTool("setfacl")) continue;
      std::string command = c.setUp;
      if (const auto at = command.find("{file}"); at != std::string::npos) command.replace(at, 6, path);
      if (const auto at = command.find("{folder}"); at != std::string::npos)
        command.replace(at, 8, folder.Path());
      ASSERT_TRUE(RunQuietly(command)) << command;
    }
    TemporaryWatch seen;
    EXPECT_TRUE(SaveFileAtomically(path, [&](std::ostream& out) {
      seen = TemporaryWatch::Of(folder.Path());
      return WriteText(out, "secret");
    }));
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.permissions & 0077, 0u) << std::oct << seen.permissions;
    EXPECT_FALSE(seen.hasAccessList);
    ASSERT_EQ(::unlink(path.c_str()), 0);
  }
}

// The file saved carries the old one's access list and extended attributes: user 4242 keeps
// write, the owning group still may not read, the note stays.
TEST_F(AtomicFileSave, KeepsTheAccessListAndExtendedAttributes)
{
  if (!HasAccessListTools()) GTEST_SKIP() << "setfacl and setfattr (acl, attr) are not installed";
  const std::string path = InFolder("plan.cbn");
  ASSERT_TRUE(MakeGuardedDocument(path));
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(path.c_str(), 0, kProjectGroup), 0);
  }
  const std::optional<std::string> list = AttributeOf(path, kAccessList);
  ASSERT_TRUE(list.has_value());
  const struct stat old = StatusOf(path);

  for (const char* text : {"new", "again"}) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(SaveText(path, text));
    EXPECT_EQ(FileBytes(path), text);
    EXPECT_EQ(AttributeOf(path, kAccessList), list);
    EXPECT_EQ(AttributeOf(path, "user.note"), std::string("garder"));
    const struct stat saved = StatusOf(path);
    EXPECT_EQ(saved.st_mode & 07777, old.st_mode & 07777);
    EXPECT_EQ(saved.st_gid, old.st_gid);
    EXPECT_EQ(folder.Entries(), Names{"plan.cbn"});
  }
}

// A document with an access list (user 4242 may write, its group 4250 may not read) and more
// attribute names than listxattr hands back (300 names of 240 characters, which tmpfs takes):
// its list is read by its own name and kept, and the group stays shut out.
TEST_F(AtomicFileSave, KeepsTheAccessListWhereTheAttributeNamesCannotBeListed)
{
  if (::geteuid() != 0) GTEST_SKIP() << "only root can act as other users and mount a tmpfs";
  if (!HasTool("setfacl")) GTEST_SKIP() << "setfacl (acl) is not installed";
  ASSERT_EQ(::chmod(folder.Path().c_str(), 0755), 0);
  const std::string memory = InFolder("memoire");
  ASSERT_EQ(::mkdir(memory.c_str(), 0755), 0);
  const TmpfsMount mount(memory, "mode=0755");
  ASSERT_MOUNTED(mount);
  const std::string path = memory + "/plan.cbn";
  ASSERT_TRUE(WriteFileBytes(path, kOldBytes));
  ASSERT_EQ(::chown(path.c_str(), 0, kTeam), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  ASSERT_TRUE(RunQuietly("setfacl -m u:4242:rw,g::--- '" + path + "'"));
  for (int i = 0; i < 300; ++i) {
    std::string name = "user." + std::to_string(i) + "-";
    name.resize(240, 'n');
    ASSERT_EQ(::setxattr(path.c_str(), name.c_str(), "v", 1, 0), 0) << name;
  }
  std::string names(1 << 17, '\0');
  ASSERT_LT(::listxattr(path.c_str(), names.data(), names.size()), 0);
  ASSERT_EQ(errno, E2BIG);
  const std::optional<std::string> list = AttributeOf(path, kAccessList);
  const mode_t mode = StatusOf(path).st_mode & 07777;

  EXPECT_TRUE(SaveText(path, "new"));
  EXPECT_EQ(FileBytes(path), "new");
  EXPECT_EQ(AttributeOf(path, kAccessList), list);
  EXPECT_EQ(StatusOf(path).st_mode & 07777, mode);
  EXPECT_EQ(OpenErrorAs(kOtherTeamMember, path, O_RDONLY), EACCES);
  EXPECT_EQ(OpenErrorAs(kColleague, path, O_RDWR), 0);
}
