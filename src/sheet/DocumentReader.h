#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>

// Reads the fields that DocumentWriter writes, trusting nothing: a field that the stream
// cannot supply whole is a failure, and the first failure sticks, so every later read
// does nothing and reports failure. Reads go straight to the stream's buffer and never
// take a byte past the last field asked for.
class DocumentReader
{
public:
  explicit DocumentReader(std::istream& in);

  bool ReadInt32(std::int32_t& value);
  bool ReadDouble(double& value);
  bool ReadPString(std::string& text);
  bool Ok() const { return ok_; }
  // Marks the document damaged: a value read whole but impossible.
  void Fail() { ok_ = false; }

  // Whether the stream still holds at least count bytes. A stream that cannot tell its
  // size (a pipe) answers true; the caller's own bounds then limit what it allocates.
  bool CanHold(std::uint64_t count) const;

private:
  bool Take(char* bytes, std::streamsize count);

  std::istream& in_;
  bool ok_;
  // Bytes left when the reader started, when the stream can tell; consumed_ counts since.
  std::optional<std::uint64_t> available_;
  std::uint64_t consumed_ = 0;
};
