#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "platform/OpenDocument.h"
#include "platform/OpenDocuments.h"

namespace {

namespace fs = std::filesystem;

// A document that takes hold of its file where a window would: on opening and after a save.
class Document final : public OpenDocument
{
public:
  Document() = default;
  explicit Document(const std::string& path) { Take(path); }
  void Take(const std::string& path) { file.emplace(path); }
  const std::optional<HeldFile>& DocumentFile() const override { return file; }
  void BringToFront() override {}
  std::optional<HeldFile> file;
};

// A folder of its own with two documents, plan.cbn and autre.cbn.
class OpenDocumentsTest : public testing::Test
{
protected:
  void SetUp() override
  {
    folder = fs::temp_directory_path() / ("cubenor-open-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "sous");
    Write("plan.cbn", "plan");
    Write("autre.cbn", "autre");
  }
  void TearDown() override { fs::remove_all(folder); }

  void Write(const std::string& name, const std::string& bytes) const
  {
    std::ofstream(folder / name, std::ios::binary) << bytes;
  }
  std::string In(const std::string& name) const { return (folder / name).string(); }

  fs::path folder;
  OpenDocuments open;
};

} // namespace

// The file a path names, whatever the path's spelling or the links on its way, finds the
// document tied to it; another file, or none, finds nothing.
TEST_F(OpenDocumentsTest, FindsTheDocumentTiedToTheFileAPathNames)
{
  Document plan(In("plan.cbn"));
  Document autre(In("autre.cbn"));
  Document untitled;
  const Connection joined[] = {open.Join(untitled), open.Join(plan), open.Join(autre)};
  fs::create_symlink(In("plan.cbn"), In("lien.cbn"));
  fs::create_symlink("../lien.cbn", In("sous/lien2.cbn")); // a link to a link, relative
  fs::create_hard_link(In("plan.cbn"), In("dur.cbn"));
  fs::create_directory_symlink(folder, In("dossier"));
  Write("copie.cbn", "plan"); // the same bytes in another file

  const struct
  {
    std::string path;
    const OpenDocument* found;
  } cases[] = {
      {In("plan.cbn"), &plan},
      {folder.string() + "//./sous/../plan.cbn", &plan},
      {In("lien.cbn"), &plan},
      {In("sous/lien2.cbn"), &plan},
      {In("dur.cbn"), &plan},
      {In("dossier/plan.cbn"), &plan},
      {In("autre.cbn"), &autre},
      {In("copie.cbn"), nullptr},
      {In("absent.cbn"), nullptr},
      {folder.string(), nullptr},
      {"", nullptr},
  };
  for (const auto& c : cases)
    EXPECT_EQ(open.TiedTo(c.path), c.found) << c.path;
  EXPECT_EQ(open.TiedTo(In("lien.cbn"), &plan), nullptr) << "the document passed over";
  EXPECT_EQ(open.TiedTo(In("lien.cbn"), &autre), &plan);
}

// A document is tied to what it took last and to what its name leads to now: a file put in
// its place, another name taken; once its connection is cut it is no longer listed.
TEST_F(OpenDocumentsTest, FollowsTheDocumentsFilesAsTheyAreNow)
{
  Document plan(In("plan.cbn"));
  Connection joined = open.Join(plan);

  Write("neuf.tmp", "plan saved");
  fs::rename(In("neuf.tmp"), In("plan.cbn"));
  EXPECT_EQ(open.TiedTo(In("plan.cbn")), &plan) << "a file put in the old one's place";

  plan.Take(In("autre.cbn"));
  EXPECT_EQ(open.TiedTo(In("plan.cbn")), nullptr);
  EXPECT_EQ(open.TiedTo(In("autre.cbn")), &plan);
  plan.file.reset();
  EXPECT_EQ(open.TiedTo(In("autre.cbn")), nullptr) << "no file: tied to none";

  plan.Take(In("plan.cbn"));
  joined.Disconnect();
  EXPECT_EQ(open.TiedTo(In("plan.cbn")), nullptr);
  {
    Connection again = open.Join(plan);
    EXPECT_EQ(open.TiedTo(In("plan.cbn")), &plan);
  }
  EXPECT_EQ(open.TiedTo(In("plan.cbn")), nullptr) << "left with its connection";
}

// A document holds its file's name as well as the file: once the file is moved away, removed
// or replaced by someone else, the name still leads to the document, however spelled (its
// next save writes there), and so does the file wherever it went. A name its link leads to
// counts as the name. Names are the file system's bytes: another case is another name.
TEST_F(OpenDocumentsTest, HoldsTheNameAndTheFileOnceTheFileHasGone)
{
  const struct
  {
    const char* what;
    std::string taken; // the path the document opened
    std::function<void()> meanwhile;
    std::string path;
    bool found;
  } cases[] = {
      {"moved away: the name", In("plan.cbn"), [&] { fs::rename(In("plan.cbn"), In("ancien.cbn")); },
       In("plan.cbn"), true},
      {"moved away: the file", In("plan.cbn"), [&] { fs::rename(In("plan.cbn"), In("ancien.cbn")); },
       In("ancien.cbn"), true},
      {"moved into another folder", In("plan.cbn"), [&] { fs::rename(In("plan.cbn"), In("sous/plan.cbn")); },
       In("sous/plan.cbn"), true},
      {"removed", In("plan.cbn"), [&] { fs::remove(In("plan.cbn")); }, In("plan.cbn"), true},
      {"removed, through ..", In("plan.cbn"), [&] { fs::remove(In("plan.cbn")); },
       folder.string() + "//sous/.././plan.cbn", true},
      {"removed, through a linked folder", In("plan.cbn"), [&] { fs::remove(In("plan.cbn")); },
       In("dossier/plan.cbn"), true},
      {"removed, opened through a linked folder", In("dossier/sous/../plan.cbn"),
       [&] { fs::remove(In("plan.cbn")); }, In("plan.cbn"), true},
      {"removed, named by a link", In("plan.cbn"),
       [&] {
         fs::remove(In("plan.cbn"));
         fs::create_symlink("plan.cbn", In("sous/lien.cbn"));
       },
       In("sous/lien.cbn"), false},
      {"removed, named by a link to it", In("plan.cbn"),
       [&] {
         fs::remove(In("plan.cbn"));
         fs::create_symlink("../plan.cbn", In("sous/lien.cbn"));
       },
       In("sous/lien.cbn"), true},
      {"opened through a link, the file it led to removed", In("lien.cbn"),
       [&] { fs::remove(In("plan.cbn")); }, In("plan.cbn"), true},
      {"replaced by another file", In("plan.cbn"),
       [&] {
         Write("neuf.tmp", "someone else's");
         fs::rename(In("neuf.tmp"), In("plan.cbn"));
       },
       In("plan.cbn"), true},
      {"replaced, by a hard link to the new file", In("plan.cbn"),
       [&] {
         Write("neuf.tmp", "someone else's");
         fs::rename(In("neuf.tmp"), In("plan.cbn"));
         fs::create_hard_link(In("plan.cbn"), In("dur.cbn"));
       },
       In("dur.cbn"), true},
      {"replaced: the old file, moved before", In("plan.cbn"),
       [&] {
         fs::rename(In("plan.cbn"), In("ancien.cbn"));
         Write("plan.cbn", "someone else's");
       },
       In("ancien.cbn"), true},
      {"removed, a new file made in the same folder", In("plan.cbn"),
       [&] {
         fs::remove(In("plan.cbn"));
         Write("neuf.cbn", "new");
       },
       In("neuf.cbn"), false},
      {"removed, another case", In("plan.cbn"), [&] { fs::remove(In("plan.cbn")); }, In("PLAN.cbn"), false},
      {"removed, another folder", In("plan.cbn"), [&] { fs::remove(In("plan.cbn")); }, In("sous/plan.cbn"),
       false},
      {"removed, the folder", In("plan.cbn"), [&] { fs::remove(In("plan.cbn")); }, folder.string(), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    fs::create_directory_symlink(folder, In("dossier"));
    fs::create_symlink("plan.cbn", In("lien.cbn"));
    Document document(c.taken);
    Document autre(In("autre.cbn"));
    const Connection joined[] = {open.Join(autre), open.Join(document)};
    c.meanwhile();
    EXPECT_EQ(open.TiedTo(c.path), c.found ? &document : nullptr) << c.path;
    EXPECT_EQ(open.TiedTo(c.path, &document), nullptr) << "the document passed over";
    EXPECT_EQ(open.TiedTo(In("autre.cbn")), &autre);
  }
}
