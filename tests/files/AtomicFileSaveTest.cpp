#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "AsAnotherUser.h"
#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "SaveFixture.h"
#include "TemporaryFolder.h"
#include "files/AtomicFileSave.h"

namespace {

// Someone else than root, for the tests that run as root: rights are then checked for real.
constexpr uid_t kUser = 65534;
constexpr gid_t kGroupA = 4242;
constexpr gid_t kGroupB = 4343;

} // namespace

TEST_F(AtomicFileSave, WritesANewFileOrReplacesTheOldOneWhole)
{
  const std::string path = InFolder("plan.cbn");
  const std::string big(100'000, 'x');
  EXPECT_TRUE(SaveFileAtomically(path, [&](std::ostream& out) { return WriteText(out, big); }));
  EXPECT_EQ(FileBytes(path), big);
  EXPECT_TRUE(SaveFileAtomically(path, [](std::ostream& out) { return WriteText(out, "new"); }));
  EXPECT_EQ(FileBytes(path), "new") << "replaced, not written over";
  EXPECT_EQ(folder.Entries(), Names{"plan.cbn"});
}

// Whatever goes wrong, the old file keeps every byte and no temporary file stays behind.
TEST_F(AtomicFileSave, AFailureAnywhereLeavesTheOldFileWhole)
{
  const struct
  {
    const char* how;
    std::function<bool(std::ostream&)> write;
  } cases[] = {
      {"the writer refuses before writing", [](std::ostream&) { return false; }},
      {"the writer refuses after writing", RefuseAfterWriting},
      {"the writer throws", ThrowAfterWriting},
      {"the disk fills up",
       [](std::ostream& out) {
         FileSizeLimit full(1000);
         const bool written = WriteText(out, std::string(100'000, 'x'));
         return written && out.flush();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    const std::string path = InFolder("plan.cbn");
    ASSERT_TRUE(WriteFileBytes(path, kOldBytes));
    const std::ptrdiff_t descriptors = OpenDescriptors();
    EXPECT_FALSE(SaveFileAtomically(path, c.write));
    EXPECT_EQ(OpenDescriptors(), descriptors) << "nothing left open";
    EXPECT_EQ(FileBytes(path), kOldBytes);
    EXPECT_EQ(folder.Entries(), Names{"plan.cbn"});
  }
}

// Killed at any moment, a save leaves the old file or the new one, whole: the file being
// written has no name a user would find beside the document.
TEST_F(AtomicFileSave, ASaveKilledHalfwayLeavesTheOldFileAndNothingElse)
{
  const std::string path = InFolder("grand.cbn");
  ASSERT_TRUE(WriteFileBytes(path, kOldBytes));
  const int status = StatusOfChild([&path] {
    SaveFileAtomically(path, [](std::ostream& out) {
      WriteText(out, std::string(1'000'000, 'x'));
      out.flush();
      ::raise(SIGKILL);
      return WriteText(out, std::string(1'000'000, 'x'));
    });
    return 0;
  });
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
  EXPECT_EQ(FileBytes(path), kOldBytes);
  EXPECT_EQ(folder.Entries(), Names{"grand.cbn"});
}

// The temporary is never named after the target: a name of 255 bytes, as long as a file
// system takes, saves new and over itself.
TEST_F(AtomicFileSave, SavesANameAsLongAsTheFileSystemTakes)
{
  const std::string name = std::string(251, 'x') + ".cbn";
  const std::string path = folder.Path() + "/" + name;
  for (const char* text : {"new", "again"}) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(SaveText(path, text));
    EXPECT_EQ(FileBytes(path), text);
    EXPECT_EQ(folder.Entries(), Names{name});
  }
}

// A file its user made read-only, or another user's file in the user's own folder, is not
// replaced: nothing is written and the save fails. Run as another user where the test runs
// as root, whom no file refuses.
TEST_F(AtomicFileSave, RefusesAFileThisUserMayNotWrite)
{
  const bool root = ::geteuid() == 0;
  const uid_t user = root ? kUser : ::getuid();
  const gid_t group = root ? kUser : ::getgid();
  const std::string folderPath = folder.Path();
  // The user's own folder.
  ASSERT_EQ(::chown(folderPath.c_str(), user, group), 0);
  const struct
  {
    const char* how;
    uid_t owner;
    mode_t mode;
    bool saved;
  } cases[] = {
      {"the user's own file", user, 0644, true},
      {"the user's own file, read-only", user, 0444, false},
      {"another user's file", 0, 0644, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    if (c.owner != user && !root) continue; // only root can give a file to someone else
    const std::string path = InFolder("plan.cbn");
    ASSERT_TRUE(WriteFileBytes(path, kOldBytes));
    ASSERT_EQ(::chown(path.c_str(), c.owner, c.owner == user ? group : 0), 0);
    ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
    EXPECT_EQ(SaveAs({user, group, {}}, path), c.saved ? 0 : 1);
    EXPECT_EQ(FileBytes(path), c.saved ? "new" : kOldBytes);
    EXPECT_EQ(StatusOf(path).st_uid, c.owner);
    EXPECT_EQ(StatusOf(path).st_mode & 07777, c.mode);
    EXPECT_EQ(folder.Entries(), Names{"plan.cbn"});
    ASSERT_EQ(::unlink(path.c_str()), 0);
  }
}

// The file replaced keeps its owner and group where the one saving may set them: root saving
// a user's file leaves it theirs; a user's file of group A in a folder of group B that passes
// its group on (set-group-ID) stays in group A.
TEST_F(AtomicFileSave, KeepsTheOwnerAndGroupOfTheFileReplaced)
{
  if (::geteuid() != 0) GTEST_SKIP() << "only root can make files of other users and groups";
  const std::string shared = InFolder("commun");
  ASSERT_EQ(::chmod(folder.Path().c_str(), 0755), 0);
  ASSERT_EQ(::mkdir(shared.c_str(), 0775), 0);
  ASSERT_EQ(::chown(shared.c_str(), 0, kGroupB), 0);
  ASSERT_EQ(::chmod(shared.c_str(), 02775), 0);
  const struct
  {
    const char* how;
    bool asRoot;
    gid_t group;
    mode_t mode;
  } cases[] = {
      {"root saves a user's file", true, kUser, 0640},
      {"a user saves a file of group A in a folder of group B", false, kGroupA, 0664},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    const std::string path = shared + "/plan.cbn";
    ASSERT_TRUE(WriteFileBytes(path, kOldBytes));
    ASSERT_EQ(::chown(path.c_str(), kUser, c.group), 0);
    ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
    EXPECT_TRUE(c.asRoot ? SaveText(path, "new") : SaveAs({kUser, kUser, {kGroupA, kGroupB}}, path) == 0);
    EXPECT_EQ(FileBytes(path), "new");
    const struct stat saved = StatusOf(path);
    EXPECT_EQ(saved.st_uid, kUser);
    EXPECT_EQ(saved.st_gid, c.group);
    EXPECT_EQ(saved.st_mode & 07777, c.mode);
  }
}

TEST_F(AtomicFileSave, FailsWhereNoFileCanBeMade)
{
  ASSERT_TRUE(WriteFileBytes(InFolder("fichier"), kOldBytes));
  ASSERT_EQ(::mkdir(InFolder("dossier.cbn").c_str(), 0755), 0);
  for (const char* name : {"fichier/plan.cbn", "absent/plan.cbn", "dossier.cbn"}) {
    SCOPED_TRACE(name);
    bool asked = false;
    EXPECT_FALSE(SaveFileAtomically(InFolder(name), [&](std::ostream&) { return asked = true; }));
    EXPECT_EQ(folder.Entries(), (Names{"dossier.cbn", "fichier"}));
    EXPECT_EQ(FileBytes(InFolder("fichier")), kOldBytes);
  }
}

// The last step, putting the written file in the target's place, can still be refused (here
// a folder took the name meanwhile): the save fails and the temporary file goes.
TEST_F(AtomicFileSave, ARefusedRenameFailsAndLeavesNoTemporary)
{
  const std::string path = InFolder("plan.cbn");
  EXPECT_FALSE(SaveFileAtomically(path, [&](std::ostream& out) {
    std::filesystem::create_directories(InFolder("plan.cbn/dedans"));
    return WriteText(out, "new");
  }));
  EXPECT_EQ(folder.Entries(), Names{"plan.cbn"});
  EXPECT_TRUE(std::filesystem::is_directory(path));
}

// A name that is not UTF-8 (Latin-1 "café") is written under its own bytes; a link is
// followed, and the file replaced keeps its mode.
TEST_F(AtomicFileSave, WritesTheFileThePathNames)
{
  const std::string latin1 = folder.Path() + "/caf\xe9.cbn";
  EXPECT_TRUE(SaveFileAtomically(latin1, [](std::ostream& out) { return WriteText(out, "new"); }));
  EXPECT_EQ(FileBytes(latin1), "new");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
  ASSERT_EQ(::unlink(latin1.c_str()), 0);

  const std::string target = InFolder("plan.cbn");
  ASSERT_TRUE(WriteFileBytes(target, kOldBytes));
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  ASSERT_EQ(::symlink("plan.cbn", InFolder("lien.cbn").c_str()), 0);
  EXPECT_TRUE(
      SaveFileAtomically(InFolder("lien.cbn"), [](std::ostream& out) { return WriteText(out, "new"); }));
  EXPECT_EQ(FileBytes(target), "new");
  EXPECT_TRUE(std::filesystem::is_symlink(InFolder("lien.cbn")));
  struct stat written
  {
  };
  ASSERT_EQ(::stat(target.c_str(), &written), 0);
  EXPECT_EQ(written.st_mode & 0777, 0640u);
}
