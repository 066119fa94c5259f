#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string_view>

// Writes the fields of a document: Int32 and Double little-endian, byte by byte (the same
// file on every machine), the Double as its IEEE 754 bit pattern, and texts as one length
// byte followed by at most 255 bytes of UTF-8. The first failure sticks: every later write
// does nothing and reports failure, so a caller can write a whole document and ask once.
class DocumentWriter
{
public:
  explicit DocumentWriter(std::ostream& out) : out_(out), ok_(out.good() && out.rdbuf() != nullptr) {}

  bool WriteInt32(std::int32_t value);
  bool WriteDouble(double value);
  // A text over 255 bytes is cut at the last whole UTF-8 character that fits.
  bool WritePString(std::string_view text);
  // Pushes everything to the stream's destination; true when every write went through.
  bool Finish();
  bool Ok() const { return ok_; }

  // Longest text a length byte can announce.
  static constexpr std::size_t kMaxTextBytes = 255;

  // How many leading bytes of text a document keeps: all of it up to 255 bytes, else up to
  // the last whole UTF-8 character within 255 bytes. The sheet cuts what it stores here
  // too, so that what it holds is what a save writes, and so do the text fields while
  // typing (maxBytes: what is left of the 255 beside the text they keep).
  static std::size_t StoredLength(std::string_view text, std::size_t maxBytes = kMaxTextBytes);

  // The low 32 bits: the document keeps no more of the sheet's 64-bit fields.
  static std::int32_t Low32(std::int64_t value)
  {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
  }

private:
  bool Put(const char* bytes, std::size_t count);

  std::ostream& out_;
  bool ok_;
};
