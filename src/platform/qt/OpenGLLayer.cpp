#include "platform/qt/OpenGLLayer.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "platform/GLArgumentGuards.h"

// The constants of the model must be OpenGL's own.
static_assert(glc::POINTS == GL_POINTS);
static_assert(glc::LINES == GL_LINES);
static_assert(glc::LINE_LOOP == GL_LINE_LOOP);
static_assert(glc::LINE_STRIP == GL_LINE_STRIP);
static_assert(glc::QUADS == GL_QUADS);
static_assert(glc::QUAD_STRIP == GL_QUAD_STRIP);
static_assert(glc::POLYGON == GL_POLYGON);
static_assert(glc::POINT_SMOOTH == GL_POINT_SMOOTH);
static_assert(glc::CULL_FACE == GL_CULL_FACE);
static_assert(glc::LIGHTING == GL_LIGHTING);
static_assert(glc::COLOR_MATERIAL == GL_COLOR_MATERIAL);
static_assert(glc::DEPTH_TEST == GL_DEPTH_TEST);
static_assert(glc::BLEND == GL_BLEND);
static_assert(glc::TEXTURE_2D == GL_TEXTURE_2D);
static_assert(glc::POLYGON_OFFSET_FILL == GL_POLYGON_OFFSET_FILL);
static_assert(glc::LIGHT0 == GL_LIGHT0);
static_assert(glc::BACK == GL_BACK);
static_assert(glc::SRC_ALPHA == GL_SRC_ALPHA);
static_assert(glc::ONE_MINUS_SRC_ALPHA == GL_ONE_MINUS_SRC_ALPHA);
static_assert(glc::AMBIENT == GL_AMBIENT);
static_assert(glc::DIFFUSE == GL_DIFFUSE);
static_assert(glc::SPECULAR == GL_SPECULAR);
static_assert(glc::POSITION == GL_POSITION);
static_assert(glc::MODELVIEW == GL_MODELVIEW);
static_assert(glc::PROJECTION == GL_PROJECTION);
static_assert(glc::DEPTH_BUFFER_BIT == GL_DEPTH_BUFFER_BIT);
static_assert(glc::COLOR_BUFFER_BIT == GL_COLOR_BUFFER_BIT);

// Inside the member functions, the global OpenGL functions are named with :: because the
// members carry the same names.

void OpenGLLayer::glBegin(glc::Enum mode)
{
  ::glBegin(mode);
}

void OpenGLLayer::glEnd()
{
  ::glEnd();
}

void OpenGLLayer::glVertex3f(float x, float y, float z)
{
  ::glVertex3f(x, y, z);
}

void OpenGLLayer::glVertex3d(double x, double y, double z)
{
  ::glVertex3d(x, y, z);
}

void OpenGLLayer::glNormal3d(double nx, double ny, double nz)
{
  if (!IsUsableNormal(nx, ny, nz)) return;
  ::glNormal3d(nx, ny, nz);
}

void OpenGLLayer::glColor4d(double red, double green, double blue, double alpha)
{
  ::glColor4d(red, green, blue, alpha);
}

void OpenGLLayer::glPointSize(float size)
{
  ::glPointSize(size);
}

void OpenGLLayer::glEnable(glc::Enum capability)
{
  ::glEnable(capability);
}

void OpenGLLayer::glDepthMask(bool flag)
{
  ::glDepthMask(flag ? GL_TRUE : GL_FALSE);
}

void OpenGLLayer::glCullFace(glc::Enum mode)
{
  ::glCullFace(mode);
}

void OpenGLLayer::glBlendFunc(glc::Enum sfactor, glc::Enum dfactor)
{
  ::glBlendFunc(sfactor, dfactor);
}

void OpenGLLayer::glPolygonOffset(float factor, float units)
{
  ::glPolygonOffset(factor, units);
}

void OpenGLLayer::glLightfv(glc::Enum light, glc::Enum pname, const std::array<float, 4>& params)
{
  ::glLightfv(light, pname, params.data());
}

void OpenGLLayer::glClearColor(float red, float green, float blue, float alpha)
{
  ::glClearColor(red, green, blue, alpha);
}

void OpenGLLayer::glClear(glc::Bitfield mask)
{
  ::glClear(mask);
}

void OpenGLLayer::glMatrixMode(glc::Enum mode)
{
  ::glMatrixMode(mode);
}

void OpenGLLayer::glLoadIdentity()
{
  ::glLoadIdentity();
}

void OpenGLLayer::glPushMatrix()
{
  ::glPushMatrix();
}

void OpenGLLayer::glPopMatrix()
{
  ::glPopMatrix();
}

void OpenGLLayer::glTranslatef(float x, float y, float z)
{
  ::glTranslatef(x, y, z);
}

void OpenGLLayer::glRotated(double angle, double x, double y, double z)
{
  const auto axis = UsableRotationAxis(angle, x, y, z);
  if (!axis) return;
  ::glRotated(angle, (*axis)[0], (*axis)[1], (*axis)[2]);
}

void OpenGLLayer::glViewport(int x, int y, int width, int height)
{
  ::glViewport(x, y, width, height);
}

void OpenGLLayer::gluPerspective(double fovy, double aspect, double zNear, double zFar)
{
  ::gluPerspective(fovy, aspect, zNear, zFar);
}
