#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "TemporaryFolder.h"
#include "platform/PrivateRuntimeFolder.h"

namespace {

// A user who owns none of the test's folders.
uid_t Stranger()
{
  return ::geteuid() + 4242;
}

class RuntimeFolder : public testing::Test
{
protected:
  void SetUp() override { ASSERT_TRUE(shared.IsValid() && runtime.IsValid()); }

  // The folder the program falls back on for user.
  std::string OwnFolder(uid_t user) const { return shared.FilePath("cubenor-" + std::to_string(user)); }

  TemporaryFolder shared;
  TemporaryFolder runtime; // made 0700 by mkdtemp
  const uid_t me = ::geteuid();
};

} // namespace

TEST_F(RuntimeFolder, TakesTheRuntimeFolderOnlyWhenItIsTheUsersAlone)
{
  const std::string link = shared.FilePath("link");
  ASSERT_EQ(::symlink(runtime.Path().c_str(), link.c_str()), 0);
  const std::string own = OwnFolder(me);
  struct Case
  {
    const char* what;
    std::string variable;
    mode_t mode;
    uid_t user;
    std::optional<std::string> found;
  };
  const Case cases[] = {
      {"private", runtime.Path(), 0700, me, runtime.Path()},
      // Else the user's own folder in the shared one, made private.
      {"open to the group", runtime.Path(), 0750, me, own},
      {"open to others", runtime.Path(), 0701, me, own},
      {"a link to a private folder", link, 0700, me, own},
      {"missing", shared.FilePath("none"), 0700, me, own},
      {"empty", "", 0700, me, own},
      // The fallback made here is this process's, so not the stranger's either.
      {"another user's", runtime.Path(), 0700, Stranger(), std::nullopt},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(::chmod(runtime.Path().c_str(), c.mode), 0);
    EXPECT_EQ(PrivateRuntimeFolder::Find(c.variable.c_str(), c.user, shared.Path()), c.found) << c.what;
  }
  EXPECT_TRUE(PrivateRuntimeFolder::IsPrivate(own, me));
  EXPECT_EQ(PrivateRuntimeFolder::Find(nullptr, me, shared.Path()), OwnFolder(me)) << "unset";
}

TEST_F(RuntimeFolder, RefusesAnOwnFolderThatIsNotPrivate)
{
  const std::string own = OwnFolder(me);
  const std::string elsewhere = runtime.Path();
  struct Case
  {
    const char* what;
    void (*make)(const std::string& own, const std::string& elsewhere);
  };
  const Case cases[] = {
      {"open to others", [](const std::string& own, const std::string&) { ::mkdir(own.c_str(), 0755); }},
      {"a link to a private folder",
       [](const std::string& own, const std::string& elsewhere) {
         (void)::symlink(elsewhere.c_str(), own.c_str());
       }},
      {"a file", [](const std::string& own, const std::string&) { ::close(::creat(own.c_str(), 0600)); }},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(own);
    c.make(own, elsewhere);
    EXPECT_EQ(PrivateRuntimeFolder::Find(nullptr, me, shared.Path()), std::nullopt) << c.what;
  }
  // Made by another user before this one came: the stranger's name, this user's folder.
  std::filesystem::remove_all(own);
  ASSERT_EQ(::mkdir(OwnFolder(Stranger()).c_str(), 0700), 0);
  EXPECT_EQ(PrivateRuntimeFolder::Find(nullptr, Stranger(), shared.Path()), std::nullopt) << "another user's";
}
