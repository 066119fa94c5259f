#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "FileSizeLimit.h"
#include "FolderFiles.h"
#include "sheetwindow/AtomicFileSave.h"

namespace {

const std::string kOldBytes("old\0document", 12);

class AtomicFileSave : public testing::Test
{
protected:
  void SetUp() override { ASSERT_TRUE(folder.isValid()); }
  std::string InFolder(const char* name) const { return folder.filePath(name).toStdString(); }

  QTemporaryDir folder;
};

bool WriteText(std::ostream& out, const std::string& text)
{
  return static_cast<bool>(out.write(text.data(), static_cast<std::streamsize>(text.size())));
}

} // namespace

TEST_F(AtomicFileSave, WritesANewFileOrReplacesTheOldOneWhole)
{
  const std::string path = InFolder("plan.cbn");
  const std::string big(100'000, 'x');
  EXPECT_TRUE(SaveFileAtomically(path, [&](std::ostream& out) { return WriteText(out, big); }));
  EXPECT_EQ(FileBytes(path), big);
  EXPECT_TRUE(SaveFileAtomically(path, [](std::ostream& out) { return WriteText(out, "new"); }));
  EXPECT_EQ(FileBytes(path), "new") << "replaced, not written over";
  EXPECT_EQ(FolderEntries(folder.path()), QStringList{"plan.cbn"});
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
      {"the writer refuses after writing",
       [](std::ostream& out) {
         WriteText(out, "half");
         return false;
       }},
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
    EXPECT_FALSE(SaveFileAtomically(path, c.write));
    EXPECT_EQ(FileBytes(path), kOldBytes);
    EXPECT_EQ(FolderEntries(folder.path()), QStringList{"plan.cbn"});
  }
}

TEST_F(AtomicFileSave, FailsWhereNoFileCanBeMade)
{
  ASSERT_TRUE(WriteFileBytes(InFolder("fichier"), kOldBytes));
  ASSERT_TRUE(QDir(folder.path()).mkdir("dossier.cbn"));
  for (const char* name : {"fichier/plan.cbn", "absent/plan.cbn", "dossier.cbn"}) {
    SCOPED_TRACE(name);
    bool asked = false;
    EXPECT_FALSE(SaveFileAtomically(InFolder(name), [&](std::ostream&) { return asked = true; }));
    EXPECT_EQ(FolderEntries(folder.path()), (QStringList{"dossier.cbn", "fichier"}));
    EXPECT_EQ(FileBytes(InFolder("fichier")), kOldBytes);
  }
}

// The last step, putting the written file in the target's place, can still be refused (here
// a folder took the name meanwhile): the save fails and the temporary file goes.
TEST_F(AtomicFileSave, ARefusedRenameFailsAndLeavesNoTemporary)
{
  const std::string path = InFolder("plan.cbn");
  EXPECT_FALSE(SaveFileAtomically(path, [&](std::ostream& out) {
    QDir(folder.path()).mkpath("plan.cbn/dedans");
    return WriteText(out, "new");
  }));
  EXPECT_EQ(FolderEntries(folder.path()), QStringList{"plan.cbn"});
  EXPECT_TRUE(QFileInfo(QString::fromStdString(path)).isDir());
}

// A name that is not UTF-8 (Latin-1 "café") is written under its own bytes; a link is
// followed, and the file replaced keeps its mode.
TEST_F(AtomicFileSave, WritesTheFileThePathNames)
{
  const std::string latin1 = folder.path().toStdString() + "/caf\xe9.cbn";
  EXPECT_TRUE(SaveFileAtomically(latin1, [](std::ostream& out) { return WriteText(out, "new"); }));
  EXPECT_EQ(FileBytes(latin1), "new");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path().toStdString()), {}), 1);
  ASSERT_EQ(::unlink(latin1.c_str()), 0);

  const std::string target = InFolder("plan.cbn");
  ASSERT_TRUE(WriteFileBytes(target, kOldBytes));
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  ASSERT_EQ(::symlink("plan.cbn", InFolder("lien.cbn").c_str()), 0);
  EXPECT_TRUE(
      SaveFileAtomically(InFolder("lien.cbn"), [](std::ostream& out) { return WriteText(out, "new"); }));
  EXPECT_EQ(FileBytes(target), "new");
  EXPECT_TRUE(QFileInfo(QString::fromStdString(InFolder("lien.cbn"))).isSymLink());
  struct stat written
  {
  };
  ASSERT_EQ(::stat(target.c_str(), &written), 0);
  EXPECT_EQ(written.st_mode & 0777, 0640u);
}
