// Starts on one display, as processes of the same user or of another one, through real sockets
// in a folder of the test's own.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <future>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "LocalSocketClient.h"
#include "TemporaryFolder.h"
#include "platform/HandOverConnection.h"
#include "platform/LocalSocket.h"
#include "platform/ProgramHandOver.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr uid_t kNobody = 65534;
const HandOverRequest kLatin1Document{"/home/u/caf\xe9.cbn"};

// The running program's side: serves the listener's connections until one request is taken or
// the wait is over; the request taken.
std::optional<HandOverRequest> ServeOne(ProgramListener& listener, std::chrono::milliseconds wait = 5s)
{
  const Clock::time_point deadline = Clock::now() + wait;
  std::vector<HandOverConnection> connections;
  while (Clock::now() < deadline) {
    pollfd watched{listener.Descriptor(), POLLIN, 0};
    ::poll(&watched, 1, 10);
    for (FileDescriptor socket = listener.NextConnection(); socket.IsOpen();
         socket = listener.NextConnection())
      connections.emplace_back(std::move(socket));
    for (HandOverConnection& connection : connections) {
      if (connection.ReadAvailable() == HandOverConnection::State::Taken) return connection.Request();
    }
  }
  return std::nullopt;
}

// A socket listening at path that takes connections and never answers, as a stopped program's.
FileDescriptor SilentListener(const std::string& path)
{
  FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  const sockaddr_un address = *LocalSocket::Address(path);
  if (::bind(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
      ::listen(socket.Get(), 4) != 0)
    return FileDescriptor();
  return socket;
}

bool Exists(const std::string& path)
{
  struct stat status
  {
  };
  return ::lstat(path.c_str(), &status) == 0;
}

// Runs what in a child process as the user nobody; its exit status, or -1 when it could not
// become nobody (77) or did not end normally.
int AsAnotherUser(const std::function<int()>& what)
{
  const pid_t child = ::fork();
  if (child == 0) {
    if (::setresgid(kNobody, kNobody, kNobody) != 0 || ::setresuid(kNobody, kNobody, kNobody) != 0)
      ::_exit(77);
    ::_exit(what());
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 77)
    return -1;
  return WEXITSTATUS(status);
}

class ProgramHandOverTest : public testing::Test
{
protected:
  void SetUp() override { ASSERT_TRUE(folder.IsValid()); }

  ProgramHandOver::Outcome Start(const HandOverRequest& request, std::chrono::milliseconds wait = 5s)
  {
    return ProgramHandOver::HandOverOrListen(socket, request, me, wait);
  }

  TemporaryFolder folder;
  const std::string socket = folder.FilePath("cubenor-x11-0");
  const uid_t me = ::geteuid();
};

} // namespace

TEST_F(ProgramHandOverTest, TheFirstStartListensAndTheNextOnesHandTheirDocumentsToIt)
{
  ProgramHandOver::Outcome first = Start({});
  EXPECT_FALSE(first.handedOver);
  ASSERT_TRUE(first.listener);
  struct stat status
  {
  };
  ASSERT_EQ(::lstat(socket.c_str(), &status), 0);
  EXPECT_TRUE(S_ISSOCK(status.st_mode));
  EXPECT_EQ(status.st_mode & 0077, 0u) << "the socket is its user's alone";

  for (const HandOverRequest& request : {kLatin1Document, HandOverRequest{}}) {
    std::future<ProgramHandOver::Outcome> next =
        std::async(std::launch::async, [&] { return Start(request); });
    EXPECT_EQ(ServeOne(*first.listener), request);
    const ProgramHandOver::Outcome outcome = next.get();
    EXPECT_TRUE(outcome.handedOver);
    EXPECT_FALSE(outcome.listener);
  }

  // The name goes with the program that holds it.
  first.listener.reset();
  EXPECT_FALSE(Exists(socket));
}

TEST_F(ProgramHandOverTest, TheSocketOfAKilledProgramIsTakenOver)
{
  // A program killed leaves its socket behind, listened on by no one.
  ASSERT_TRUE(SilentListener(socket).IsOpen());
  ASSERT_TRUE(Exists(socket));
  ProgramHandOver::Outcome start = Start(kLatin1Document);
  EXPECT_FALSE(start.handedOver);
  ASSERT_TRUE(start.listener);
  std::future<ProgramHandOver::Outcome> next = std::async(std::launch::async, [&] { return Start({}); });
  EXPECT_EQ(ServeOne(*start.listener), HandOverRequest{});
  EXPECT_TRUE(next.get().handedOver);
}

TEST_F(ProgramHandOverTest, AProgramThatNeverAnswersHoldsAStartUpOnlyForTheWaitAndLosesItsName)
{
  // Connections are taken and never answered, as by a stopped program.
  const FileDescriptor stopped = SilentListener(socket);
  ASSERT_TRUE(stopped.IsOpen());
  const Clock::time_point before = Clock::now();
  ProgramHandOver::Outcome start = Start(kLatin1Document, 300ms);
  EXPECT_LT(Clock::now() - before, 3s) << "a start waited far longer than it was told to";
  EXPECT_FALSE(start.handedOver);
  ASSERT_TRUE(start.listener) << "the start runs alone and the next ones come to it";
  std::future<ProgramHandOver::Outcome> next = std::async(std::launch::async, [&] { return Start({}); });
  EXPECT_EQ(ServeOne(*start.listener), HandOverRequest{});
  EXPECT_TRUE(next.get().handedOver);
}

TEST_F(ProgramHandOverTest, TwoStartsAtOnceMakeOneProgramThatTakesTheOthersDocument)
{
  for (int round = 0; round < 20; ++round) {
    std::atomic<int> ready = 0;
    const auto start = [&](const HandOverRequest& request) {
      ++ready;
      while (ready < 2) {
      }
      ProgramHandOver::Outcome outcome = Start(request);
      std::optional<HandOverRequest> served;
      if (outcome.listener) served = ServeOne(*outcome.listener);
      return std::make_pair(std::move(outcome), served);
    };
    std::future<std::pair<ProgramHandOver::Outcome, std::optional<HandOverRequest>>> a =
        std::async(std::launch::async, start, kLatin1Document);
    std::future<std::pair<ProgramHandOver::Outcome, std::optional<HandOverRequest>>> b =
        std::async(std::launch::async, start, HandOverRequest{});
    auto [outcomeA, servedA] = a.get();
    auto [outcomeB, servedB] = b.get();
    ASSERT_NE(outcomeA.handedOver, outcomeB.handedOver) << "round " << round;
    ASSERT_NE(static_cast<bool>(outcomeA.listener), static_cast<bool>(outcomeB.listener))
        << "round " << round;
    EXPECT_EQ(outcomeA.listener ? servedA : servedB, outcomeA.listener ? HandOverRequest{} : kLatin1Document)
        << "round " << round;
  }
}

TEST_F(ProgramHandOverTest, TheRunningProgramNeverHoldsUpForAStartThatSaysNothingOrGivesUp)
{
  ProgramHandOver::Outcome running = Start({});
  ASSERT_TRUE(running.listener);
  // Connected, silent: reading it does not wait.
  const FileDescriptor silent = ConnectAndSend(socket, "");
  FileDescriptor connection = running.listener->NextConnection();
  ASSERT_TRUE(connection.IsOpen());
  HandOverConnection waiting(std::move(connection));
  EXPECT_EQ(waiting.ReadAvailable(), HandOverConnection::State::Waiting);
  // Not a request: dropped.
  const FileDescriptor strange = ConnectAndSend(socket, "GET / HTTP/1.0\r\n\r\n");
  HandOverConnection other(running.listener->NextConnection());
  EXPECT_EQ(other.ReadAvailable(), HandOverConnection::State::Dropped);
  // A whole request from a start that no longer waits: not taken, so not carried out along
  // with the start that now runs on its own.
  FileDescriptor gaveUp = ConnectAndSend(socket, kLatin1Document.Encoded());
  gaveUp.Close();
  HandOverConnection late(running.listener->NextConnection());
  EXPECT_EQ(late.ReadAvailable(), HandOverConnection::State::Dropped);
}

TEST_F(ProgramHandOverTest, AnotherUsersSocketIsNeverWrittenTo)
{
  if (me != 0)
    GTEST_SKIP() << "making a socket as another user needs root (setresuid); this test runs as uid " << me;
  // A folder where the other user may make the socket.
  ASSERT_EQ(::chmod(folder.Path().c_str(), 0777), 0);
  int toChild[2];
  int fromChild[2];
  ASSERT_EQ(::pipe(toChild), 0);
  ASSERT_EQ(::pipe(fromChild), 0);
  std::future<void> otherUser = std::async(std::launch::async, [&] {
    // Listens as nobody, says so, waits for the start to be over, then tells whether anyone
    // connected.
    const int status = AsAnotherUser([&] {
      const std::unique_ptr<ProgramListener> listener = ProgramListener::Bind(socket, kNobody);
      if (!listener) return 2;
      (void)::write(fromChild[1], "r", 1);
      char done = 0;
      (void)::read(toChild[0], &done, 1);
      return ::accept(listener->Descriptor(), nullptr, nullptr) >= 0 ? 1 : 0;
    });
    (void)::write(fromChild[1], status == 0 ? "0" : "1", 1);
  });
  char ready = 0;
  ASSERT_EQ(::read(fromChild[0], &ready, 1), 1);
  ASSERT_EQ(ready, 'r') << "the other user could not listen";

  const ProgramHandOver::Outcome start = Start(kLatin1Document);
  EXPECT_FALSE(start.handedOver);
  EXPECT_FALSE(start.listener) << "the name is another user's: this start runs alone";
  EXPECT_TRUE(Exists(socket)) << "another user's socket is left alone";

  (void)::write(toChild[1], "d", 1);
  char noConnection = 0;
  EXPECT_EQ(::read(fromChild[0], &noConnection, 1), 1);
  otherUser.get();
  EXPECT_EQ(noConnection, '0') << "a connection reached another user's program";
  for (const int end : {toChild[0], toChild[1], fromChild[0], fromChild[1]})
    ::close(end);
}

TEST_F(ProgramHandOverTest, TheRunningProgramRefusesAnotherUsersRequest)
{
  if (me != 0)
    GTEST_SKIP() << "connecting as another user needs root (setresuid); this test runs as uid " << me;
  ProgramHandOver::Outcome running = Start({});
  ASSERT_TRUE(running.listener);
  // Opened up here only, so that the other user reaches the program at all.
  ASSERT_EQ(::chmod(folder.Path().c_str(), 0755), 0);
  ASSERT_EQ(::chmod(socket.c_str(), 0666), 0);
  std::future<int> otherUser = std::async(std::launch::async, [&] {
    return AsAnotherUser([&] {
      const FileDescriptor client = ConnectAndSend(socket, kLatin1Document.Encoded());
      if (!client.IsOpen()) return 2;
      char answer = 0;
      // The program closes the connection unanswered (reset, since the request was unread).
      return ::recv(client.Get(), &answer, 1, 0) <= 0 ? 0 : 1;
    });
  });
  pollfd watched{running.listener->Descriptor(), POLLIN, 0};
  ASSERT_EQ(::poll(&watched, 1, 5000), 1);
  EXPECT_FALSE(running.listener->NextConnection().IsOpen()) << "another user's connection was taken";
  EXPECT_EQ(otherUser.get(), 0) << "the other user got an answer";
}
