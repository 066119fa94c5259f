#pragma once

#include <string>

#include "platform/GLConstants.h"

// OpenGL's own names for the values of GLConstants.h, for readable call texts:
// "GL_QUADS", "GL_LIGHT0"; a value the program does not use reads as hexadecimal ("0x1234").
std::string GLEnumName(glc::Enum value);
// The bits of a glClear mask joined with " | ": "GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT".
std::string GLBitfieldName(glc::Bitfield mask);
