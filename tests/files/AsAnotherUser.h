#pragma once

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Runs body in a child process, which ends with what body returns; returns how it ended, as
// waitpid tells it. The child leaves through _exit: nothing of the test runs twice.
inline int StatusOfChild(const std::function<int()>& body)
{
  const pid_t child = ::fork();
  if (child == 0) ::_exit(body());
  int status = 0;
  ::waitpid(child, &status, 0);
  return status;
}

// Someone the tests (as root) act as: rights are then checked for real.
struct User
{
  uid_t uid;
  gid_t gid;
  std::vector<gid_t> groups; // the others they belong to
};

// What a child that could not become the user returns.
inline constexpr int kCouldNotBecome = 100;

// What body returned in a child process run as user, kCouldNotBecome when it could not become
// them, -1 when it did not end by itself. A test not run as root acts as itself.
inline int ExitAs(const User& user, const std::function<int()>& body)
{
  const int status = StatusOfChild([&] {
    if (::getuid() != user.uid &&
        (::setgroups(user.groups.size(), user.groups.data()) != 0 ||
         ::setresgid(user.gid, user.gid, user.gid) != 0 || ::setresuid(user.uid, user.uid, user.uid) != 0))
      return kCouldNotBecome;
    return body();
  });
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// 0 when user may open path with flags, else why not (EACCES...).
inline int OpenErrorAs(const User& user, const std::string& path, int flags)
{
  return ExitAs(user, [&] {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return errno;
    ::close(fd);
    return 0;
  });
}

// The users of the tests: a document's owner, a colleague who may write it, a member of the
// team's group, and a stranger whom only a folder's default access list names.
inline constexpr gid_t kTeam = 4250;
inline const User kOwner{4243, 4243, {}};
inline const User kColleague{4242, 4242, {}};
inline const User kTeamMember{4242, 4242, {kTeam}};
inline const User kOtherTeamMember{4245, 4245, {kTeam}};
inline const User kStranger{4244, 4244, {}};
