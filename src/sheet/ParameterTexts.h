#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sheet/FormulaForms.h"

// A cell's parameter texts, with their formulas read once (FormulaForms). The texts are
// kept end to end, each behind its length: a few short ones (a number cell's, a default
// shape's) inside the array itself, longer ones in one block of exactly their size. The
// array owns the forms and hands out no writable text: every write goes through Set (the
// [] of a non-const array gives a Text whose assignment calls it), and any change drops
// the forms, so a form is never used for a text other than the one it was read from.
class ParameterTexts
{
public:
  class Text;
  class const_iterator;

  ParameterTexts() = default;
  explicit ParameterTexts(std::size_t count) { resize(count); }
  ParameterTexts(std::initializer_list<std::string> texts);
  ParameterTexts(const std::vector<std::string>& texts);
  explicit ParameterTexts(std::span<const std::string_view> texts);
  // A copy takes the texts; it reads its own forms when it needs them.
  ParameterTexts(const ParameterTexts& other);
  ParameterTexts& operator=(const ParameterTexts& other);
  ParameterTexts(ParameterTexts&& other) noexcept;
  ParameterTexts& operator=(ParameterTexts&& other) noexcept;
  ~ParameterTexts() { Release(); }

  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  // New texts are empty.
  void resize(std::size_t count);

  std::string_view operator[](std::size_t i) const;
  Text operator[](std::size_t i);
  std::string_view back() const { return (*this)[count_ - 1]; }
  const_iterator begin() const;
  const_iterator end() const;

  void Set(std::size_t i, std::string_view text);
  // Texts 0 to texts.size() - 1 at once; the others stay.
  void SetFirst(std::span<const std::string> texts);

  // The form of text i, one leading "=" left out, i below parameters (at most size()): the
  // forms of the first parameters texts are read together when one is first asked for
  // after a change (texts past them, such as a shape's spare one, have none).
  const FormulaForm& Form(std::size_t i, std::size_t parameters) const
  {
    if (!forms_.IsRead() || forms_.size() != parameters) ReadForms(parameters);
    return forms_[i];
  }

  friend bool operator==(const ParameterTexts& a, const ParameterTexts& b);
  friend bool operator==(const ParameterTexts& a, const std::vector<std::string>& b);

private:
  // Up to this many bytes of lengths and texts stay inside the array.
  static constexpr std::size_t kInline = 24;

  const std::byte* Bytes() const { return used_ <= kInline ? inline_ : heap_; }
  // Replaces every text by text(i) for i below count, in one write.
  template <class TextAt> void Rebuild(std::size_t count, TextAt&& text);
  void Store(std::string_view encoded, std::size_t count);
  void Release();
  void ReadForms(std::size_t parameters) const;

  union {
    std::byte inline_[kInline] = {};
    std::byte* heap_;
  };
  std::uint32_t count_ = 0;
  std::uint32_t used_ = 0; // bytes of lengths and texts
  mutable FormulaForms forms_;
};

// Reads the texts in order, each as a view into the array.
class ParameterTexts::const_iterator
{
public:
  using iterator_category = std::random_access_iterator_tag;
  using value_type = std::string_view;
  using difference_type = std::ptrdiff_t;
  using reference = std::string_view;
  using pointer = void;

  const_iterator() = default;
  const_iterator(const ParameterTexts* texts, std::size_t i)
      : texts_(texts), i_(static_cast<difference_type>(i))
  {
  }

  std::string_view operator*() const { return (*texts_)[static_cast<std::size_t>(i_)]; }
  std::string_view operator[](difference_type n) const { return *(*this + n); }
  const_iterator& operator++() { return ++i_, *this; }
  const_iterator operator++(int)
  {
    const_iterator was = *this;
    ++i_;
    return was;
  }
  const_iterator& operator--() { return --i_, *this; }
  const_iterator operator--(int)
  {
    const_iterator was = *this;
    --i_;
    return was;
  }
  const_iterator& operator+=(difference_type n) { return i_ += n, *this; }
  const_iterator& operator-=(difference_type n) { return i_ -= n, *this; }
  friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
  friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
  friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
  friend difference_type operator-(const const_iterator& a, const const_iterator& b) { return a.i_ - b.i_; }
  friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.i_ == b.i_; }
  friend auto operator<=>(const const_iterator& a, const const_iterator& b) { return a.i_ <=> b.i_; }

private:
  const ParameterTexts* texts_ = nullptr;
  difference_type i_ = 0;
};

inline ParameterTexts::const_iterator ParameterTexts::begin() const
{
  return const_iterator(this, 0);
}

inline ParameterTexts::const_iterator ParameterTexts::end() const
{
  return const_iterator(this, count_);
}

// One writable text of a ParameterTexts: it reads as the text and assigns through Set.
class ParameterTexts::Text
{
public:
  Text(ParameterTexts& texts, std::size_t i) : texts_(texts), i_(i) {}
  template <class T>
  requires std::constructible_from<std::string_view, T> Text& operator=(T&& text)
  {
    texts_.Set(i_, std::string_view(text));
    return *this;
  }
  Text& operator=(const Text& other) { return *this = std::string(other.Get()); }
  std::string_view Get() const { return std::as_const(texts_)[i_]; }
  operator std::string_view() const { return Get(); }
  operator std::string() const { return std::string(Get()); }

  friend bool operator==(const Text& a, std::string_view b) { return a.Get() == b; }
  friend bool operator==(const Text& a, const Text& b) { return a.Get() == b.Get(); }
  friend std::ostream& operator<<(std::ostream& out, const Text& text);

private:
  ParameterTexts& texts_;
  std::size_t i_;
};

inline ParameterTexts::Text ParameterTexts::operator[](std::size_t i)
{
  return Text(*this, i);
}
