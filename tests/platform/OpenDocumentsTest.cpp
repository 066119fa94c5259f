#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/OpenDocument.h"
#include "platform/OpenDocuments.h"

namespace {

namespace fs = std::filesystem;

class Document final : public OpenDocument
{
public:
  explicit Document(std::optional<std::string> file = std::nullopt) : file(std::move(file)) {}
  const std::optional<std::string>& DocumentFile() const override { return file; }
  void BringToFront() override {}
  std::optional<std::string> file;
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

// A document is tied to whatever its path names now: a save puts a new file in its place,
// another name moves it; once its connection is cut it is no longer listed.
TEST_F(OpenDocumentsTest, FollowsTheDocumentsFilesAsTheyAreNow)
{
  Document plan(In("plan.cbn"));
  Connection joined = open.Join(plan);

  Write("neuf.tmp", "plan saved");
  fs::rename(In("neuf.tmp"), In("plan.cbn"));
  EXPECT_EQ(open.TiedTo(In("plan.cbn")), &plan) << "a file put in the old one's place";

  plan.file = In("autre.cbn");
  EXPECT_EQ(open.TiedTo(In("plan.cbn")), nullptr);
  EXPECT_EQ(open.TiedTo(In("autre.cbn")), &plan);
  plan.file.reset();
  EXPECT_EQ(open.TiedTo(In("autre.cbn")), nullptr) << "no file: tied to none";

  plan.file = In("plan.cbn");
  joined.Disconnect();
  EXPECT_EQ(open.TiedTo(In("plan.cbn")), nullptr);
  {
    Connection again = open.Join(plan);
    EXPECT_EQ(open.TiedTo(In("plan.cbn")), &plan);
  }
  EXPECT_EQ(open.TiedTo(In("plan.cbn")), nullptr) << "left with its connection";
}
