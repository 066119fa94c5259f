#include "sheet/DocumentWriter.h"

#include <bit>

namespace {

// A byte of the form 10xxxxxx continues a UTF-8 character.
bool IsContinuationByte(char c)
{
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// A UTF-8 character is at most four bytes long: a cut backs off at most three.
constexpr std::size_t kMaxContinuationBytes = 3;

} // namespace

std::size_t DocumentWriter::StoredLength(std::string_view text, std::size_t maxBytes)
{
  if (text.size() <= maxBytes) return text.size();
  // The cut falls before text[cut]; step back while that byte continues a character.
  const std::size_t lowest = maxBytes > kMaxContinuationBytes ? maxBytes - kMaxContinuationBytes : 0;
  std::size_t cut = maxBytes;
  while (cut > lowest && IsContinuationByte(text[cut]))
    --cut;
  // Not UTF-8 at all (a longer run of continuation bytes): nothing to keep whole.
  if (IsContinuationByte(text[cut])) cut = maxBytes;
  return cut;
}

bool DocumentWriter::Put(const char* bytes, std::size_t count)
{
  if (!ok_) return false;
  const auto written = out_.rdbuf()->sputn(bytes, static_cast<std::streamsize>(count));
  if (written != static_cast<std::streamsize>(count)) {
    ok_ = false;
    out_.setstate(std::ios::badbit);
  }
  return ok_;
}

bool DocumentWriter::WriteInt32(std::int32_t value)
{
  const auto bits = static_cast<std::uint32_t>(value);
  char bytes[4];
  for (int i = 0; i < 4; ++i)
    bytes[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
  return Put(bytes, sizeof bytes);
}

bool DocumentWriter::WriteDouble(double value)
{
  const auto bits = std::bit_cast<std::uint64_t>(value);
  char bytes[8];
  for (int i = 0; i < 8; ++i)
    bytes[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
  return Put(bytes, sizeof bytes);
}

bool DocumentWriter::WritePString(std::string_view text)
{
  const std::size_t length = StoredLength(text);
  const char lengthByte = static_cast<char>(length);
  return Put(&lengthByte, 1) && Put(text.data(), length);
}

bool DocumentWriter::Finish()
{
  if (!ok_) return false;
  if (out_.rdbuf()->pubsync() != 0 || !out_.good()) {
    ok_ = false;
    out_.setstate(std::ios::badbit);
  }
  return ok_;
}
