/*
 * Names OpenGL values for readable call texts: an enum is looked up in one table of the values the
 * program uses, and a glClear mask is split into its known bits. Anything not found falls back to
 * lowercase hexadecimal from Hex.
 */
#include "doubles/GLEnumNames.h"

#include <array>
#include <charconv>
#include <string_view>
#include <utility>

namespace {

// std::to_chars in base 16 writes lowercase digits with no leading zeros, so 0 reads "0x0";
// sixteen characters hold the digits of a 32- or 64-bit unsigned int.
std::string Hex(unsigned int value)
{
  char buffer[16];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, 16);
  return "0x" + std::string(buffer, result.ptr);
}

// Every enumerant value of GLConstants.h is distinct, so one table names them all.
constexpr std::array<std::pair<glc::Enum, std::string_view>, 25> kEnumNames{{
    {glc::POINTS, "GL_POINTS"},
    {glc::LINES, "GL_LINES"},
    {glc::LINE_LOOP, "GL_LINE_LOOP"},
    {glc::LINE_STRIP, "GL_LINE_STRIP"},
    {glc::QUADS, "GL_QUADS"},
    {glc::QUAD_STRIP, "GL_QUAD_STRIP"},
    {glc::POLYGON, "GL_POLYGON"},
    {glc::POINT_SMOOTH, "GL_POINT_SMOOTH"},
    {glc::CULL_FACE, "GL_CULL_FACE"},
    {glc::LIGHTING, "GL_LIGHTING"},
    {glc::COLOR_MATERIAL, "GL_COLOR_MATERIAL"},
    {glc::DEPTH_TEST, "GL_DEPTH_TEST"},
    {glc::BLEND, "GL_BLEND"},
    {glc::TEXTURE_2D, "GL_TEXTURE_2D"},
    {glc::POLYGON_OFFSET_FILL, "GL_POLYGON_OFFSET_FILL"},
    {glc::LIGHT0, "GL_LIGHT0"},
    {glc::BACK, "GL_BACK"},
    {glc::SRC_ALPHA, "GL_SRC_ALPHA"},
    {glc::ONE_MINUS_SRC_ALPHA, "GL_ONE_MINUS_SRC_ALPHA"},
    {glc::AMBIENT, "GL_AMBIENT"},
    {glc::DIFFUSE, "GL_DIFFUSE"},
    {glc::SPECULAR, "GL_SPECULAR"},
    {glc::POSITION, "GL_POSITION"},
    {glc::MODELVIEW, "GL_MODELVIEW"},
    {glc::PROJECTION, "GL_PROJECTION"},
}};

} // namespace

// A linear search of the 25 entries; the first match wins, and an unknown value reads as
// hexadecimal.
std::string GLEnumName(glc::Enum value)
{
  for (const auto& [known, name] : kEnumNames) {
    if (known == value) return std::string(name);
  }
  return Hex(value);
}

std::string GLBitfieldName(glc::Bitfield mask)
{
  constexpr std::array<std::pair<glc::Bitfield, std::string_view>, 2> kBits{{
      {glc::COLOR_BUFFER_BIT, "GL_COLOR_BUFFER_BIT"},
      {glc::DEPTH_BUFFER_BIT, "GL_DEPTH_BUFFER_BIT"},
  }};
  std::string text;
  glc::Bitfield rest = mask;
  for (const auto& [bit, name] : kBits) {
    // Only bits set in the original mask are named, in the order of kBits.
    if ((mask & bit) == 0) continue;
    if (!text.empty()) text += " | ";
    text += name;
    rest &= ~bit;
  }
  // Leftover unknown bits are added in hex after the names, and a mask of 0 has no names, so it
  // reads "0x0" rather than an empty string.
  if (rest != 0 || text.empty()) {
    if (!text.empty()) text += " | ";
    text += Hex(rest);
  }
  return text;
}
