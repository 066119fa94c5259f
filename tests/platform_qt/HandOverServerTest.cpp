#include <gtest/gtest.h>

#include <QTest>
#include <optional>
#include <poll.h>
#include <string>
#include <vector>

#include "LocalSocketClient.h"
#include "TemporaryFolder.h"
#include "platform/HandOverRequest.h"
#include "platform/ProgramListener.h"
#include "platform/qt/HandOverServer.h"

namespace {

// What the start at the other end of socket got: the answer's byte, 0 for the connection
// closed, none while nothing came.
std::optional<char> AnswerTo(const FileDescriptor& socket)
{
  pollfd watched{socket.Get(), POLLIN, 0};
  if (::poll(&watched, 1, 0) != 1) return std::nullopt;
  char answer = 0;
  return ::recv(socket.Get(), &answer, 1, MSG_DONTWAIT) == 1 ? answer : 0;
}

} // namespace

// On the event loop, a start that connects and says nothing holds up neither the program nor
// the starts after it, and is let go after the server's patience; each request is answered
// and given on, Latin-1 bytes and all.
TEST(HandOverServer, TakesEachRequestWhileAnotherStartSaysNothing)
{
  TemporaryFolder folder;
  ASSERT_TRUE(folder.IsValid());
  const std::string path = folder.FilePath("cubenor-x11-0");
  std::unique_ptr<ProgramListener> listener = ProgramListener::Bind(path, ::geteuid());
  ASSERT_TRUE(listener);
  HandOverServer server(std::move(listener), std::chrono::milliseconds(400));
  std::vector<std::optional<std::string>> received;
  QObject::connect(&server, &HandOverServer::Received,
                   [&](const std::optional<std::string>& document) { received.push_back(document); });

  const FileDescriptor silent = ConnectAndSend(path, "");
  ASSERT_TRUE(silent.IsOpen());
  const std::optional<std::string> documents[] = {"/home/u/caf\xe9.cbn", std::nullopt};
  for (const std::optional<std::string>& document : documents) {
    const FileDescriptor start = ConnectAndSend(path, HandOverRequest{document}.Encoded());
    std::optional<char> answer;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          answer = AnswerTo(start);
          return answer.has_value();
        },
        2000));
    EXPECT_EQ(answer, HandOverRequest::kTaken);
  }
  EXPECT_EQ(received, std::vector<std::optional<std::string>>(std::begin(documents), std::end(documents)));

  EXPECT_TRUE(QTest::qWaitFor([&] { return AnswerTo(silent) == 0; }, 3000)) << "the silent start is kept";
  EXPECT_EQ(received.size(), 2u);
}
