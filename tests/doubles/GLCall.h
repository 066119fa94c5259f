#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/GLConstants.h"

// One argument of a recorded OpenGL call, with the type OpenGL gives it.
struct GLEnumArg
{
  glc::Enum value = 0;
  friend bool operator==(const GLEnumArg&, const GLEnumArg&) = default;
};
struct GLBitfieldArg
{
  glc::Bitfield value = 0;
  friend bool operator==(const GLBitfieldArg&, const GLBitfieldArg&) = default;
};
using GLArg = std::variant<float, double, int, bool, GLEnumArg, GLBitfieldArg>;

// A recorded OpenGL call: its name and its typed arguments (glLightfv's four floats
// follow the light and the parameter name).
struct GLCall
{
  std::string name;
  std::vector<GLArg> args;

  // One readable line, as the call would be written in C:
  //   glBegin(GL_QUADS)  glVertex3f(1f, -5f, 2.5f)  glNormal3d(0, 0, 1)  glDepthMask(GL_TRUE)
  // Floats carry an f suffix; every number is in its shortest exact form.
  std::string Text() const;
  // Argument i as a double, whatever its type (enums and bitfields by value, bools 0 or 1).
  double Number(std::size_t i) const;

  friend bool operator==(const GLCall&, const GLCall&) = default;
};
