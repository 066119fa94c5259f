#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

// A string in 16 bytes: up to 12 bytes inside, a longer one in a block of exactly its
// size. For what most cells leave empty or short, such as a cell's label.
class CompactString
{
public:
  CompactString() = default;
  explicit CompactString(std::string_view text) { Assign(text); }
  explicit CompactString(const std::string& text) : CompactString(std::string_view(text)) {}
  explicit CompactString(const char* text) : CompactString(std::string_view(text)) {}
  CompactString(const CompactString& other) : CompactString(other.view()) {}
  CompactString(CompactString&& other) noexcept;
  CompactString& operator=(const CompactString& other);
  CompactString& operator=(CompactString&& other) noexcept;
  CompactString& operator=(std::string_view text);
  CompactString& operator=(const std::string& text) { return *this = std::string_view(text); }
  CompactString& operator=(const char* text) { return *this = std::string_view(text); }
  ~CompactString() { Release(); }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const char* data() const { return IsInline() ? bytes_ : Block(); }
  std::string_view view() const { return {data(), size_}; }
  operator std::string_view() const { return view(); }
  operator std::string() const { return std::string(view()); }

  friend bool operator==(const CompactString& a, const CompactString& b) { return a.view() == b.view(); }
  friend bool operator==(const CompactString& a, std::string_view b) { return a.view() == b; }
  friend std::ostream& operator<<(std::ostream& out, const CompactString& text);

private:
  static constexpr std::size_t kInline = 12;
  bool IsInline() const { return size_ <= kInline; }
  char* Block() const;
  void Assign(std::string_view text);
  void Release();

  std::uint32_t size_ = 0;
  char bytes_[kInline] = {}; // the text, or the address of its block
};
