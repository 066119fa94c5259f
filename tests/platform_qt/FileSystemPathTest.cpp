#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "platform/qt/FileSystemPath.h"

namespace {

// "café.cbn" as an older disk names it, in Latin-1: not UTF-8.
const std::string kLatin1Name = "caf\xe9.cbn";

} // namespace

TEST(FileSystemPath, ShowsUtf8AsItIsAndOtherBytesAsLatin1)
{
  const struct
  {
    std::string bytes;
    QString shown;
  } cases[] = {
      {"/tmp/plan.cbn", "/tmp/plan.cbn"},
      {"/tmp/caf\xc3\xa9.cbn", QString::fromUtf8("/tmp/caf\xc3\xa9.cbn")},
      {"/tmp/" + kLatin1Name, QString::fromUtf8("/tmp/caf\xc3\xa9.cbn")},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(FileSystemPath::Shown(c.bytes), c.shown);
  }
}

// A Latin-1 name is found by the name it shows, typed ("café.cbn"), or by the one the toolkit
// gives it, with a replacement character; a path that names no file stays as it is.
TEST(FileSystemPath, ADialogsPathFindsTheFileWhoseNameIsNotUtf8)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string folder = QFile::encodeName(dir.path()).toStdString();
  ASSERT_TRUE(std::ofstream(folder + "/" + kLatin1Name).good());
  ASSERT_TRUE(std::ofstream(folder + "/plan.cbn").good());

  const struct
  {
    QString path;
    std::string file;
  } cases[] = {
      {QFile::decodeName(QByteArray::fromStdString(folder + "/" + kLatin1Name)), folder + "/" + kLatin1Name},
      {dir.filePath(QString::fromUtf8("caf\xc3\xa9.cbn")), folder + "/" + kLatin1Name},
      {dir.filePath("plan.cbn"), folder + "/plan.cbn"},
      {dir.filePath("absent.cbn"), folder + "/absent.cbn"},
      {dir.filePath("absent/plan.cbn"), folder + "/absent/plan.cbn"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    EXPECT_EQ(FileSystemPath::Existing(c.path), c.file);
  }
}

// Where names in a folder show alike, none is taken for the name typed: it stays as typed.
// Latin-1 reads every byte its own way, but the toolkit shows every byte that is not UTF-8
// as the same replacement character.
TEST(FileSystemPath, NamesThatShowAlikeAreNotGuessed)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string folder = QFile::encodeName(dir.path()).toStdString();
  for (const char* name : {"caf\xe9.cbn", "caf\xe8.cbn"})
    ASSERT_TRUE(std::ofstream(folder + "/" + name).good());

  const struct
  {
    const char* typed; // UTF-8
    const char* file;
  } cases[] = {
      {"caf\xc3\xa9.cbn", "caf\xe9.cbn"},
      {"caf\xc3\xa8.cbn", "caf\xe8.cbn"},
      {"caf\xef\xbf\xbd.cbn", "caf\xef\xbf\xbd.cbn"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(FileSystemPath::Existing(dir.filePath(QString::fromUtf8(c.typed))), folder + "/" + c.file);
  }
}

TEST(FileSystemPath, ANameTypedIsReadInTheDialogsFolderOrFromHome)
{
  const QDir folder("/tmp/dossier");
  const struct
  {
    QString typed;
    QString path;
  } cases[] = {
      {"plan", "/tmp/dossier/plan"},
      {"sous/l'apostrophe \"guillemets\" x", "/tmp/dossier/sous/l'apostrophe \"guillemets\" x"},
      {"/ailleurs/plan", "/ailleurs/plan"},
      {"~/plan", QDir::homePath() + "/plan"},
      {"~plan", "/tmp/dossier/~plan"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    EXPECT_EQ(FileSystemPath::Typed(folder, c.typed), c.path);
  }
}
