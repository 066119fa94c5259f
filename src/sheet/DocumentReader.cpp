#include "sheet/DocumentReader.h"

#include <bit>

namespace {

// Bytes between the stream's position and its end, when it can seek; the position is put back.
std::optional<std::uint64_t> BytesLeft(std::streambuf& buffer)
{
  const auto here = buffer.pubseekoff(0, std::ios::cur, std::ios::in);
  if (here == std::streampos(-1)) return std::nullopt;
  const auto end = buffer.pubseekoff(0, std::ios::end, std::ios::in);
  if (buffer.pubseekpos(here, std::ios::in) != here || end == std::streampos(-1) || end < here) {
    return std::nullopt;
  }
  return static_cast<std::uint64_t>(end - here);
}

} // namespace

DocumentReader::DocumentReader(std::istream& in) : in_(in), ok_(in.good() && in.rdbuf() != nullptr)
{
  if (ok_) available_ = BytesLeft(*in_.rdbuf());
}

bool DocumentReader::Take(char* bytes, std::streamsize count)
{
  if (!ok_) return false;
  const auto got = in_.rdbuf()->sgetn(bytes, count);
  if (got > 0) consumed_ += static_cast<std::uint64_t>(got);
  if (got != count) {
    ok_ = false;
    in_.setstate(std::ios::eofbit | std::ios::failbit);
  }
  return ok_;
}

bool DocumentReader::ReadInt32(std::int32_t& value)
{
  unsigned char bytes[4];
  if (!Take(reinterpret_cast<char*>(bytes), sizeof bytes)) return false;
  std::uint32_t bits = 0;
  for (int i = 3; i >= 0; --i)
    bits = (bits << 8) | bytes[i];
  value = static_cast<std::int32_t>(bits);
  return true;
}

bool DocumentReader::ReadDouble(double& value)
{
  unsigned char bytes[8];
  if (!Take(reinterpret_cast<char*>(bytes), sizeof bytes)) return false;
  std::uint64_t bits = 0;
  for (int i = 7; i >= 0; --i)
    bits = (bits << 8) | bytes[i];
  value = std::bit_cast<double>(bits);
  return true;
}

bool DocumentReader::ReadPString(std::string& text)
{
  unsigned char length = 0;
  if (!Take(reinterpret_cast<char*>(&length), 1)) return false;
  // At most 255 bytes: a fixed buffer, and the text is only stored once it is whole.
  char bytes[256];
  if (!Take(bytes, length)) return false;
  text.assign(bytes, length);
  return true;
}

bool DocumentReader::CanHold(std::uint64_t count) const
{
  if (!available_) return true;
  return consumed_ <= *available_ && *available_ - consumed_ >= count;
}
