#include "sheet/ParameterTexts.h"

#include <algorithm>
#include <ostream>

ParameterTexts::ParameterTexts(const ParameterTexts& other)
{
  entries_.reserve(other.entries_.size());
  for (const Entry& entry : other.entries_) entries_.push_back(Entry{entry.text, {}});
}

ParameterTexts& ParameterTexts::operator=(const ParameterTexts& other)
{
  if (this != &other) *this = ParameterTexts(other);
  return *this;
}

void ParameterTexts::Set(std::size_t i, std::string text)
{
  Entry& entry = entries_[i];
  entry.text = std::move(text);
  entry.form = FormulaForm();
}

const FormulaForm& ParameterTexts::ReadForm(const Entry& entry)
{
  std::string_view text = entry.text;
  if (!text.empty() && text[0] == '=') text.remove_prefix(1);
  entry.form = FormulaForm::Read(text);
  return entry.form;
}

bool operator==(const ParameterTexts& a, const ParameterTexts& b)
{
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

bool operator==(const ParameterTexts& a, const std::vector<std::string>& b)
{
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

std::ostream& operator<<(std::ostream& out, const ParameterTexts::Text& text)
{
  return out << text.Get();
}
