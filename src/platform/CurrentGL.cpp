#include "platform/CurrentGL.h"

#include "platform/NullGLLayer.h"

namespace {
// Everything runs on the user-interface thread, like OpenGL's own current context.
GLLayer* current = nullptr;
} // namespace

GLLayer& GL()
{
  static NullGLLayer none;
  return current != nullptr ? *current : none;
}

ScopedGLLayer::ScopedGLLayer(GLLayer& layer) : previous_(current)
{
  current = &layer;
}

ScopedGLLayer::~ScopedGLLayer()
{
  current = previous_;
}
