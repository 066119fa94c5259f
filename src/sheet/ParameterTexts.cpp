#include "sheet/ParameterTexts.h"

#include <algorithm>
#include <cstring>
#include <ostream>

namespace {

// A length below 255 takes one byte; a longer one the byte 255, then four bytes.
constexpr unsigned char kLongLength = 255;

void AppendText(std::string& encoded, std::string_view text)
{
  if (text.size() < kLongLength) {
    encoded.push_back(static_cast<char>(text.size()));
  } else {
    encoded.push_back(static_cast<char>(kLongLength));
    const auto length = static_cast<std::uint32_t>(text.size());
    char bytes[sizeof length];
    std::memcpy(bytes, &length, sizeof length);
    encoded.append(bytes, sizeof length);
  }
  encoded.append(text);
}

// The text at p, and p moved past it.
std::string_view NextText(const std::byte*& p)
{
  std::size_t length = static_cast<unsigned char>(*p++);
  if (length == kLongLength) {
    std::uint32_t long_length = 0;
    std::memcpy(&long_length, p, sizeof long_length);
    p += sizeof long_length;
    length = long_length;
  }
  const std::string_view text(reinterpret_cast<const char*>(p), length);
  p += length;
  return text;
}

// Room to encode into, kept from one write to the next.
std::string& Scratch()
{
  static thread_local std::string scratch;
  scratch.clear();
  return scratch;
}

} // namespace

ParameterTexts::ParameterTexts(std::initializer_list<std::string> texts)
{
  Rebuild(texts.size(), [&](std::size_t i) { return std::string_view(texts.begin()[i]); });
}

ParameterTexts::ParameterTexts(const std::vector<std::string>& texts)
{
  Rebuild(texts.size(), [&](std::size_t i) { return std::string_view(texts[i]); });
}

ParameterTexts::ParameterTexts(std::span<const std::string_view> texts)
{
  Rebuild(texts.size(), [&](std::size_t i) { return texts[i]; });
}

ParameterTexts::ParameterTexts(const ParameterTexts& other)
{
  Store(std::string_view(reinterpret_cast<const char*>(other.Bytes()), other.used_), other.count_);
}

ParameterTexts& ParameterTexts::operator=(const ParameterTexts& other)
{
  if (this != &other) {
    Store(std::string_view(reinterpret_cast<const char*>(other.Bytes()), other.used_), other.count_);
    forms_.Clear();
  }
  return *this;
}

ParameterTexts::ParameterTexts(ParameterTexts&& other) noexcept
{
  *this = std::move(other);
}

ParameterTexts& ParameterTexts::operator=(ParameterTexts&& other) noexcept
{
  if (this != &other) {
    Release();
    std::memcpy(inline_, other.inline_, kInline); // the block's address when it has one
    count_ = other.count_;
    used_ = other.used_;
    forms_ = std::move(other.forms_);
    other.count_ = 0;
    other.used_ = 0;
    other.forms_.Clear();
  }
  return *this;
}

void ParameterTexts::resize(std::size_t count)
{
  if (count == count_) return;
  const std::size_t kept = std::min<std::size_t>(count, count_);
  std::vector<std::string_view> texts(begin(), begin() + static_cast<std::ptrdiff_t>(kept));
  Rebuild(count, [&](std::size_t i) { return i < kept ? texts[i] : std::string_view(); });
}

std::string_view ParameterTexts::operator[](std::size_t i) const
{
  const std::byte* p = Bytes();
  for (; i > 0; --i)
    NextText(p);
  return NextText(p);
}

void ParameterTexts::Set(std::size_t i, std::string_view text)
{
  std::string& encoded = Scratch();
  const std::byte* p = Bytes();
  for (std::size_t k = 0; k < count_; ++k) {
    const std::string_view old = NextText(p);
    AppendText(encoded, k == i ? text : old);
  }
  Store(encoded, count_);
}

void ParameterTexts::SetFirst(std::span<const std::string> texts)
{
  std::string& encoded = Scratch();
  const std::byte* p = Bytes();
  for (std::size_t k = 0; k < count_; ++k) {
    const std::string_view old = NextText(p);
    AppendText(encoded, k < texts.size() ? std::string_view(texts[k]) : old);
  }
  Store(encoded, count_);
}

template <class TextAt> void ParameterTexts::Rebuild(std::size_t count, TextAt&& text)
{
  std::string& encoded = Scratch();
  for (std::size_t i = 0; i < count; ++i)
    AppendText(encoded, text(i));
  Store(encoded, count);
}

void ParameterTexts::Store(std::string_view encoded, std::size_t count)
{
  // encoded may lie in this array's own bytes (a copy of itself): it is read before the
  // old block goes.
  std::byte* block = nullptr;
  if (encoded.size() > kInline) {
    block = new std::byte[encoded.size()];
    std::memcpy(block, encoded.data(), encoded.size());
  } else {
    std::byte room[kInline];
    std::memcpy(room, encoded.data(), encoded.size());
    Release();
    std::memcpy(inline_, room, encoded.size());
  }
  if (block) {
    Release();
    heap_ = block;
  }
  count_ = static_cast<std::uint32_t>(count);
  used_ = static_cast<std::uint32_t>(encoded.size());
  forms_.Clear();
}

void ParameterTexts::Release()
{
  if (used_ > kInline) delete[] heap_;
  used_ = 0;
  count_ = 0;
}

void ParameterTexts::ReadForms(std::size_t parameters) const
{
  static thread_local std::vector<std::string_view> texts;
  texts.assign(begin(), begin() + static_cast<std::ptrdiff_t>(parameters));
  forms_ = FormulaForms::Read(texts, true);
}

bool operator==(const ParameterTexts& a, const ParameterTexts& b)
{
  return a.count_ == b.count_ && a.used_ == b.used_ && std::memcmp(a.Bytes(), b.Bytes(), a.used_) == 0;
}

bool operator==(const ParameterTexts& a, const std::vector<std::string>& b)
{
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](std::string_view x, const std::string& y) { return x == y; });
}

std::ostream& operator<<(std::ostream& out, const ParameterTexts::Text& text)
{
  return out << text.Get();
}
