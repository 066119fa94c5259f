#pragma once

#include <sstream>
#include <streambuf>
#include <string>

// An output buffer that takes a fixed number of bytes and refuses the rest, like a disk
// that fills up part-way through a save.
class LimitedStreamBuf : public std::streambuf
{
public:
  explicit LimitedStreamBuf(std::size_t limit) : limit_(limit) {}
  const std::string& bytes() const { return bytes_; }

protected:
  std::streamsize xsputn(const char* s, std::streamsize n) override
  {
    const auto room = static_cast<std::streamsize>(limit_ - bytes_.size());
    const auto taken = n < room ? n : room;
    bytes_.append(s, static_cast<std::size_t>(taken));
    return taken;
  }
  int_type overflow(int_type c) override
  {
    if (traits_type::eq_int_type(c, traits_type::eof()) || bytes_.size() >= limit_) return traits_type::eof();
    bytes_.push_back(traits_type::to_char_type(c));
    return c;
  }

private:
  std::size_t limit_;
  std::string bytes_;
};

// An output buffer that takes every byte but cannot pass them on when flushed, like a
// disk that fills up once the buffered bytes go out.
class FailingFlushStreamBuf : public std::stringbuf
{
protected:
  int sync() override { return -1; }
};

// An input buffer that cannot seek, like a pipe: a reader cannot ask how much is left.
class UnseekableStringBuf : public std::stringbuf
{
public:
  explicit UnseekableStringBuf(const std::string& s) : std::stringbuf(s, std::ios::in) {}

protected:
  pos_type seekoff(off_type, std::ios::seekdir, std::ios::openmode) override { return pos_type(-1); }
  pos_type seekpos(pos_type, std::ios::openmode) override { return pos_type(-1); }
};
