#include "sheet/ParameterTexts.h"

#include <ostream>

ParameterTexts& ParameterTexts::operator=(const ParameterTexts& other)
{
  if (this != &other) {
    texts_ = other.texts_;
    forms_.Clear();
  }
  return *this;
}

void ParameterTexts::resize(std::size_t count)
{
  texts_.resize(count);
  forms_.Clear();
}

std::ostream& operator<<(std::ostream& out, const ParameterTexts::Text& text)
{
  return out << text.Get();
}
