#pragma once

namespace X3Core {

// What the OpenGL set-up needs of a 3-D rendering surface: its current size in pixels.
// The 3-D view's surface implements it; tests give a fixed size.
class X3Surface
{
public:
  virtual ~X3Surface() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
};

} // namespace X3Core
