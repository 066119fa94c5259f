#include "sheet/CompactString.h"

#include <cstring>
#include <ostream>

char* CompactString::Block() const
{
  char* block = nullptr;
  std::memcpy(&block, bytes_, sizeof block);
  return block;
}

CompactString::CompactString(CompactString&& other) noexcept
{
  *this = std::move(other);
}

CompactString& CompactString::operator=(const CompactString& other)
{
  if (this != &other) Assign(other.view());
  return *this;
}

CompactString& CompactString::operator=(CompactString&& other) noexcept
{
  if (this != &other) {
    Release();
    std::memcpy(bytes_, other.bytes_, kInline); // the block's address when it has one
    size_ = other.size_;
    other.size_ = 0;
  }
  return *this;
}

CompactString& CompactString::operator=(std::string_view text)
{
  Assign(text);
  return *this;
}

void CompactString::Assign(std::string_view text)
{
  // text may lie in this string's own bytes: it is copied before they go.
  if (text.size() > kInline) {
    char* block = new char[text.size()];
    std::memcpy(block, text.data(), text.size());
    Release();
    std::memcpy(bytes_, &block, sizeof block);
  } else {
    char room[kInline];
    if (!text.empty()) std::memcpy(room, text.data(), text.size());
    Release();
    if (!text.empty()) std::memcpy(bytes_, room, text.size());
  }
  size_ = static_cast<std::uint32_t>(text.size());
}

void CompactString::Release()
{
  if (!IsInline()) delete[] Block();
  size_ = 0;
}

std::ostream& operator<<(std::ostream& out, const CompactString& text)
{
  return out << text.view();
}
