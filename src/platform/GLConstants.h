#pragma once

// The numeric OpenGL values the program uses, so the model and its tests need no GL header.
// Named without the GL_ prefix: <GL/gl.h> defines those names as macros.
namespace glc {

using Enum = unsigned int;
using Bitfield = unsigned int;

// Primitive modes of glBegin.
inline constexpr Enum POINTS = 0x0000;
inline constexpr Enum LINES = 0x0001;
inline constexpr Enum LINE_LOOP = 0x0002;
inline constexpr Enum LINE_STRIP = 0x0003;
inline constexpr Enum QUADS = 0x0007;
inline constexpr Enum QUAD_STRIP = 0x0008;
inline constexpr Enum POLYGON = 0x0009;

// Capabilities of glEnable.
inline constexpr Enum POINT_SMOOTH = 0x0B10;
inline constexpr Enum CULL_FACE = 0x0B44;
inline constexpr Enum LIGHTING = 0x0B50;
inline constexpr Enum COLOR_MATERIAL = 0x0B57;
inline constexpr Enum DEPTH_TEST = 0x0B71;
inline constexpr Enum BLEND = 0x0BE2;
inline constexpr Enum TEXTURE_2D = 0x0DE1;
inline constexpr Enum POLYGON_OFFSET_FILL = 0x8037;
inline constexpr Enum LIGHT0 = 0x4000;

// Faces, blending, lights, matrices, buffers.
inline constexpr Enum BACK = 0x0405;
inline constexpr Enum SRC_ALPHA = 0x0302;
inline constexpr Enum ONE_MINUS_SRC_ALPHA = 0x0303;
inline constexpr Enum AMBIENT = 0x1200;
inline constexpr Enum DIFFUSE = 0x1201;
inline constexpr Enum SPECULAR = 0x1202;
inline constexpr Enum POSITION = 0x1203;
inline constexpr Enum MODELVIEW = 0x1700;
inline constexpr Enum PROJECTION = 0x1701;
inline constexpr Bitfield DEPTH_BUFFER_BIT = 0x00000100;
inline constexpr Bitfield COLOR_BUFFER_BIT = 0x00004000;

} // namespace glc
