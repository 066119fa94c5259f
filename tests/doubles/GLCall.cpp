/*
 * Turns a call's typed arguments into text or numbers by visiting each std::variant alternative
 * with a function object: ArgText gives the C-like spelling that Text joins, ArgNumber the double
 * that Number returns.
 */
#include "doubles/GLCall.h"

#include <cmath>

#include "doubles/GLEnumNames.h"
#include "doubles/NumberFormat.h"

namespace {

struct ArgText
{
  // The f suffix marks a float as it would be written in C.
  std::string operator()(float v) const
  {
    // The suffix marks the type; "nan" and "inf" stay bare.
    return std::isfinite(v) ? FormatFloat(v) + "f" : FormatFloat(v);
  }
  std::string operator()(double v) const { return FormatNumber(v); }
  std::string operator()(int v) const { return std::to_string(v); }
  std::string operator()(bool v) const { return v ? "GL_TRUE" : "GL_FALSE"; }
  std::string operator()(GLEnumArg v) const { return GLEnumName(v.value); }
  std::string operator()(GLBitfieldArg v) const { return GLBitfieldName(v.value); }
};

struct ArgNumber
{
  double operator()(float v) const { return v; }
  double operator()(double v) const { return v; }
  double operator()(int v) const { return v; }
  double operator()(bool v) const { return v ? 1 : 0; }
  double operator()(GLEnumArg v) const { return v.value; }
  double operator()(GLBitfieldArg v) const { return v.value; }
};

} // namespace

std::string GLCall::Text() const
{
  std::string text = name + "(";
  // The separator goes only before the second and later arguments, so a call with no arguments
  // reads "name()".
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i > 0) text += ", ";
    text += std::visit(ArgText{}, args[i]);
  }
  return text + ")";
}

double GLCall::Number(std::size_t i) const
{
  // An index past the last argument gives 0.0 instead of throwing.
  return i < args.size() ? std::visit(ArgNumber{}, args[i]) : 0.0;
}
