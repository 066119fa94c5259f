#pragma once

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sheet/FormulaForms.h"

// A cell's parameter texts, with their formulas read once (FormulaForms). The array owns
// the forms and hands out no writable text: every write goes through Set (the [] of a
// non-const array gives a Text whose assignment calls it), and any change drops the forms,
// so a form is never used for a text other than the one it was read from.
class ParameterTexts
{
public:
  class Text;
  using const_iterator = std::vector<std::string>::const_iterator;

  ParameterTexts() = default;
  explicit ParameterTexts(std::size_t count) : texts_(count) {}
  ParameterTexts(std::initializer_list<std::string> texts) : texts_(texts) {}
  ParameterTexts(std::vector<std::string> texts) : texts_(std::move(texts)) {}
  // A copy takes the texts; it reads its own forms when it needs them.
  ParameterTexts(const ParameterTexts& other) : texts_(other.texts_) {}
  ParameterTexts& operator=(const ParameterTexts& other);
  ParameterTexts(ParameterTexts&&) noexcept = default;
  ParameterTexts& operator=(ParameterTexts&&) noexcept = default;

  std::size_t size() const { return texts_.size(); }
  bool empty() const { return texts_.empty(); }
  void resize(std::size_t count);

  const std::string& operator[](std::size_t i) const { return texts_[i]; }
  Text operator[](std::size_t i);
  const std::string& back() const { return texts_.back(); }
  const_iterator begin() const { return texts_.begin(); }
  const_iterator end() const { return texts_.end(); }

  void Set(std::size_t i, std::string text)
  {
    texts_[i] = std::move(text);
    forms_.Clear();
  }

  // The form of text i, one leading "=" left out, i below parameters (at most size()): the
  // forms of the first parameters texts are read together when one is first asked for
  // after a change (texts past them, such as a shape's spare one, have none).
  const FormulaForm& Form(std::size_t i, std::size_t parameters) const
  {
    if (!forms_.IsRead() || forms_.size() != parameters) {
      forms_ = FormulaForms::Read(std::span<const std::string>(texts_.data(), parameters), true);
    }
    return forms_[i];
  }

  friend bool operator==(const ParameterTexts& a, const ParameterTexts& b) { return a.texts_ == b.texts_; }
  friend bool operator==(const ParameterTexts& a, const std::vector<std::string>& b) { return a.texts_ == b; }

private:
  std::vector<std::string> texts_;
  mutable FormulaForms forms_;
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
  const std::string& Get() const { return texts_.texts_[i_]; }
  operator const std::string&() const { return Get(); }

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
