#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "FolderFiles.h"
#include "sheetwindow/FileDescriptor.h"
#include "sheetwindow/FolderTemporaryFile.h"

namespace {

using Naming = FolderTemporaryFile::Naming;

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
    QTemporaryDir folderDir;
    ASSERT_TRUE(folderDir.isValid());
    const FileDescriptor folder(::open(folderDir.path().toStdString().c_str(), O_RDONLY | O_DIRECTORY));
    const std::string target = folderDir.filePath("plan.cbn").toStdString();
    ASSERT_TRUE(WriteFileBytes(target, "old"));
    {
      FolderTemporaryFile dropped(folder.Get(), naming);
      ASSERT_TRUE(dropped.IsOpen());
      ASSERT_TRUE(WriteText(dropped, "half"));
      const QString name = QString::fromStdString(dropped.HiddenName());
      EXPECT_EQ(name.isEmpty(), !hidden);
      if (hidden) {
        EXPECT_TRUE(name.startsWith('.'));
        EXPECT_LE(name.size(), 16);
        EXPECT_EQ(FolderEntries(folderDir.path()), (QStringList{name, "plan.cbn"}));
      } else {
        EXPECT_EQ(FolderEntries(folderDir.path()), QStringList{"plan.cbn"});
      }
    }
    EXPECT_EQ(FolderEntries(folderDir.path()), QStringList{"plan.cbn"}) << "dropped, it leaves nothing";

    FolderTemporaryFile file(folder.Get(), naming);
    ASSERT_TRUE(WriteText(file, "new"));
    EXPECT_TRUE(file.PutInPlaceOf("plan.cbn"));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(FileBytes(target), "new");
    EXPECT_EQ(FolderEntries(folderDir.path()), QStringList{"plan.cbn"});
  }
}
