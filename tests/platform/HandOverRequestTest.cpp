/*
 * Checks the hand-over of a document from a new start of the program. HandOverRequest::ForStart
 * makes a request from the start's document and working folder, Encoded writes it as bytes, and
 * HandOverReader reads bytes fed in pieces, returning a State after each piece. The Message helper
 * builds messages by hand: "CBN1", a kind letter, a four-byte length with the low byte first, and
 * then the path. Kind 'D' carries a path, and "CBN1N" is a request with no document.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/HandOverReader.h"
#include "platform/HandOverRequest.h"

namespace {

using State = HandOverReader::State;

// The message read in pieces of size bytes: the state after each piece.
std::vector<State> ReadInPieces(const std::string& message, std::size_t size, HandOverReader& reader)
{
  std::vector<State> states;
  // The last piece may be shorter, since substr stops at the end. For example, 20 bytes in pieces
  // of 3 make seven pieces, the last one of two bytes.
  for (std::size_t at = 0; at < message.size(); at += size)
    states.push_back(reader.Feed(std::string_view(message).substr(at, size)));
  return states;
}

std::string Message(char kind, std::uint32_t length, const std::string& path)
{
  std::string message = std::string("CBN1") + kind;
  // Length 8 becomes the bytes 8, 0, 0, 0.
  for (int shift = 0; shift < 32; shift += 8)
    message += static_cast<char>((length >> shift) & 0xFF);
  return message + path;
}

} // namespace

TEST(HandOverRequest, TakesARelativePathFromTheStartsWorkingFolderAndKeepsItsBytes)
{
  struct Case
  {
    std::optional<std::string> document;
    const char* workingFolder;
    // The outer optional says whether a request is made at all. The inner one holds the document
    // the request carries, or none when the start names no document.
    std::optional<std::optional<std::string>> handedOver; // none: the start runs alone
  };
  // Together with a leading "/", this makes a path one byte longer than kLongestPath.
  const std::string tooLong(HandOverRequest::kLongestPath, 'a');
  // A relative path is joined to the folder as text: "." and ".." stay, and a trailing "/" is not
  // doubled. An empty folder, an empty document or one with a null byte gives no request.
  const Case cases[] = {
      {std::nullopt, "/home/u", std::optional<std::string>()},
      {"/doc/plan.cbn", "/home/u", "/doc/plan.cbn"},
      {"plan.cbn", "/home/u", "/home/u/plan.cbn"},
      {"../d/./plan.cbn", "/home/u/", "/home/u/../d/./plan.cbn"},
      // A Latin-1 name from an older disk: the bytes as they are.
      {"caf\xe9.cbn", "/home/\xe9t\xe9", "/home/\xe9t\xe9/caf\xe9.cbn"},
      {"plan.cbn", "", std::nullopt},
      {"", "/home/u", std::nullopt},
      {std::string("a\0b", 3), "/home/u", std::nullopt},
      {"/" + tooLong, "/", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<HandOverRequest> request = HandOverRequest::ForStart(c.document, c.workingFolder);
    ASSERT_EQ(request.has_value(), c.handedOver.has_value()) << c.document.value_or("(none)");
    if (request) {
      EXPECT_EQ(request->document, *c.handedOver);
    }
  }
}

TEST(HandOverRequest, ReadsBackWhatWasWrittenInPiecesOfAnySize)
{
  const HandOverRequest requests[] = {
      {std::nullopt},
      {"/home/u/plan.cbn"},
      {"/home/u/caf\xe9 \"x\"\n.cbn"},
      {"/" + std::string(HandOverRequest::kLongestPath - 1, 'a')},
  };
  for (const HandOverRequest& request : requests) {
    const std::string message = request.Encoded();
    // Pieces of one byte, three bytes and the whole message make the reader cross every split
    // point in the header and the path.
    for (const std::size_t piece : {std::size_t{1}, std::size_t{3}, message.size()}) {
      HandOverReader reader;
      const std::vector<State> states = ReadInPieces(message, piece, reader);
      EXPECT_EQ(states.back(), State::Complete) << piece;
      // Complete appears once and only after the last piece, so no earlier piece may finish the
      // request.
      EXPECT_EQ(std::count(states.begin(), states.end(), State::Complete), 1) << piece;
      EXPECT_EQ(reader.Request(), request) << piece;
    }
  }
}

TEST(HandOverRequest, RefusesWhatIsNoRequestAsSoonAsItShows)
{
  const std::string longest(HandOverRequest::kLongestPath, '/');
  struct Case
  {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"another program's bytes", "GET / HTTP/1.0\r\n"},
      {"an unknown kind", "CBN1X"},
      {"an empty path", Message('D', 0, "")},
      {"a path longer than any", Message('D', HandOverRequest::kLongestPath + 1, "/")},
      {"a relative path", Message('D', 8, "plan.cbn")},
      {"a null byte in the path", Message('D', 4, std::string("/a\0b", 4))},
      {"bytes after a request", Message('D', 2, "/a") + "x"},
      {"bytes after no document", "CBN1Nx"},
      {"more than the longest request", Message('D', HandOverRequest::kLongestPath, longest) + longest},
  };
  for (const Case& c : cases) {
    HandOverReader reader;
    EXPECT_EQ(reader.Feed(c.bytes), State::Invalid) << c.what;
    // Once Invalid, the reader gives Invalid even for a well-formed request.
    EXPECT_EQ(reader.Feed("CBN1N"), State::Invalid) << c.what << ": a reader that refused stays so";
  }
  // The length is judged before the path comes: no waiting for 4 GB.
  HandOverReader reader;
  // 0xFFFFFFFF is past kLongestPath, so the nine header bytes alone are enough to refuse the
  // message.
  EXPECT_EQ(reader.Feed(Message('D', 0xFFFFFFFF, "")), State::Invalid);
}
