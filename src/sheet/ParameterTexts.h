#pragma once

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <iosfwd>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sheet/FormulaForm.h"

// A cell's parameter texts, each with its formula read once (FormulaForm). The array owns
// the forms and hands out no writable text: every write goes through Set (the [] of a
// non-const array gives a Text whose assignment calls it), which drops that text's form,
// so a form is never used for a text other than the one it was read from.
class ParameterTexts
{
public:
  class Text;
  class const_iterator;

  ParameterTexts() = default;
  explicit ParameterTexts(std::size_t count) : entries_(count) {}
  ParameterTexts(std::initializer_list<std::string> texts) { Assign(texts.begin(), texts.end()); }
  ParameterTexts(const std::vector<std::string>& texts) { Assign(texts.begin(), texts.end()); }
  // A copy takes the texts; it reads its own forms when it needs them.
  ParameterTexts(const ParameterTexts& other);
  ParameterTexts& operator=(const ParameterTexts& other);
  ParameterTexts(ParameterTexts&&) noexcept = default;
  ParameterTexts& operator=(ParameterTexts&&) noexcept = default;

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void resize(std::size_t count) { entries_.resize(count); }

  const std::string& operator[](std::size_t i) const { return entries_[i].text; }
  Text operator[](std::size_t i);
  const std::string& back() const { return entries_.back().text; }
  const_iterator begin() const;
  const_iterator end() const;

  void Set(std::size_t i, std::string text);

  // The form of parameter text i, one leading "=" left out: read now unless it was read
  // since the text last changed.
  const FormulaForm& Form(std::size_t i) const
  {
    const Entry& entry = entries_[i];
    return entry.form.IsRead() ? entry.form : ReadForm(entry);
  }

  friend bool operator==(const ParameterTexts& a, const ParameterTexts& b);
  friend bool operator==(const ParameterTexts& a, const std::vector<std::string>& b);

private:
  struct Entry
  {
    std::string text;
    mutable FormulaForm form;
  };

  static const FormulaForm& ReadForm(const Entry& entry);

  template <class Iterator> void Assign(Iterator first, Iterator last)
  {
    entries_.clear();
    entries_.reserve(static_cast<std::size_t>(std::distance(first, last)));
    for (; first != last; ++first) entries_.push_back(Entry{*first, {}});
  }

  std::vector<Entry> entries_;
};

// One writable text of a ParameterTexts: it reads as the text and assigns through Set.
class ParameterTexts::Text
{
public:
  Text(ParameterTexts& texts, std::size_t i) : texts_(texts), i_(i) {}
  template <class T>
    requires std::constructible_from<std::string, T>
  Text& operator=(T&& text)
  {
    texts_.Set(i_, std::string(std::forward<T>(text)));
    return *this;
  }
  Text& operator=(const Text& other) { return *this = std::string(other.Get()); }
  const std::string& Get() const { return texts_.entries_[i_].text; }
  operator const std::string&() const { return Get(); }

  friend bool operator==(const Text& a, std::string_view b) { return a.Get() == b; }
  friend bool operator==(const Text& a, const Text& b) { return a.Get() == b.Get(); }
  friend std::ostream& operator<<(std::ostream& out, const Text& text);

private:
  ParameterTexts& texts_;
  std::size_t i_;
};

class ParameterTexts::const_iterator
{
public:
  using iterator_category = std::random_access_iterator_tag;
  using value_type = std::string;
  using difference_type = std::ptrdiff_t;
  using pointer = const std::string*;
  using reference = const std::string&;

  const_iterator() = default;
  explicit const_iterator(const Entry* entry) : entry_(entry) {}
  reference operator*() const { return entry_->text; }
  pointer operator->() const { return &entry_->text; }
  reference operator[](difference_type n) const { return entry_[n].text; }
  const_iterator& operator++() { ++entry_; return *this; }
  const_iterator operator++(int) { return const_iterator(entry_++); }
  const_iterator& operator--() { --entry_; return *this; }
  const_iterator operator--(int) { return const_iterator(entry_--); }
  const_iterator& operator+=(difference_type n) { entry_ += n; return *this; }
  const_iterator& operator-=(difference_type n) { entry_ -= n; return *this; }
  friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
  friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
  friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
  friend difference_type operator-(const_iterator a, const_iterator b) { return a.entry_ - b.entry_; }
  friend auto operator<=>(const const_iterator&, const const_iterator&) = default;

private:
  const Entry* entry_ = nullptr;
};

inline ParameterTexts::Text ParameterTexts::operator[](std::size_t i)
{
  return Text(*this, i);
}

inline ParameterTexts::const_iterator ParameterTexts::begin() const
{
  return const_iterator(entries_.data());
}

inline ParameterTexts::const_iterator ParameterTexts::end() const
{
  return const_iterator(entries_.data() + entries_.size());
}
