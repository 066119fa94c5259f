/*
 * Logs every GL call as a GLCall of its name and typed arguments, in call order, and draws
 * nothing; the queries read that one list as text lines, as a joined fixture, as counts or as
 * copies filtered by exact name, and Clear empties it.
 */
#include "doubles/RecordingGL.h"

// The argument list is taken by value and moved into the record, so the braced list at each call
// site is not copied again.
void RecordingGL::Record(const char* name, std::vector<GLArg> args)
{
  calls_.push_back(GLCall{name, std::move(args)});
}

void RecordingGL::glBegin(glc::Enum mode)
{
  // Enumerated values are wrapped in GLEnumArg rather than passed as plain numbers, as the mask of
  // glClear is wrapped in GLBitfieldArg.
  Record("glBegin", {GLEnumArg{mode}});
}

void RecordingGL::glEnd()
{
  Record("glEnd", {});
}

void RecordingGL::glVertex3f(float x, float y, float z)
{
  Record("glVertex3f", {x, y, z});
}

void RecordingGL::glVertex3d(double x, double y, double z)
{
  Record("glVertex3d", {x, y, z});
}

void RecordingGL::glNormal3d(double nx, double ny, double nz)
{
  Record("glNormal3d", {nx, ny, nz});
}

void RecordingGL::glColor4d(double red, double green, double blue, double alpha)
{
  Record("glColor4d", {red, green, blue, alpha});
}

void RecordingGL::glPointSize(float size)
{
  Record("glPointSize", {size});
}

void RecordingGL::glEnable(glc::Enum capability)
{
  Record("glEnable", {GLEnumArg{capability}});
}

void RecordingGL::glDepthMask(bool flag)
{
  Record("glDepthMask", {flag});
}

void RecordingGL::glCullFace(glc::Enum mode)
{
  Record("glCullFace", {GLEnumArg{mode}});
}

void RecordingGL::glBlendFunc(glc::Enum sfactor, glc::Enum dfactor)
{
  Record("glBlendFunc", {GLEnumArg{sfactor}, GLEnumArg{dfactor}});
}

void RecordingGL::glPolygonOffset(float factor, float units)
{
  Record("glPolygonOffset", {factor, units});
}

void RecordingGL::glLightfv(glc::Enum light, glc::Enum pname, const std::array<float, 4>& params)
{
  // The four values follow the two enums as separate arguments, so this call records six.
  Record("glLightfv", {GLEnumArg{light}, GLEnumArg{pname}, params[0], params[1], params[2], params[3]});
}

void RecordingGL::glClearColor(float red, float green, float blue, float alpha)
{
  Record("glClearColor", {red, green, blue, alpha});
}

void RecordingGL::glClear(glc::Bitfield mask)
{
  Record("glClear", {GLBitfieldArg{mask}});
}

void RecordingGL::glMatrixMode(glc::Enum mode)
{
  Record("glMatrixMode", {GLEnumArg{mode}});
}

void RecordingGL::glLoadIdentity()
{
  Record("glLoadIdentity", {});
}

void RecordingGL::glPushMatrix()
{
  Record("glPushMatrix", {});
}

void RecordingGL::glPopMatrix()
{
  Record("glPopMatrix", {});
}

void RecordingGL::glTranslatef(float x, float y, float z)
{
  Record("glTranslatef", {x, y, z});
}

void RecordingGL::glRotated(double angle, double x, double y, double z)
{
  Record("glRotated", {angle, x, y, z});
}

void RecordingGL::glViewport(int x, int y, int width, int height)
{
  Record("glViewport", {x, y, width, height});
}

void RecordingGL::gluPerspective(double fovy, double aspect, double zNear, double zFar)
{
  Record("gluPerspective", {fovy, aspect, zNear, zFar});
}

std::vector<std::string> RecordingGL::Lines() const
{
  std::vector<std::string> lines;
  // There is one line per recorded call, so reserving calls_.size() covers the whole result.
  lines.reserve(calls_.size());
  for (const GLCall& call : calls_)
    lines.push_back(call.Text());
  return lines;
}

std::string RecordingGL::Text() const
{
  std::string text;
  for (const GLCall& call : calls_)
    text += call.Text() + "\n";
  return text;
}

std::size_t RecordingGL::Count(std::string_view name) const
{
  std::size_t count = 0;
  for (const GLCall& call : calls_) {
    // Names must match exactly: "glVertex" counts neither glVertex3f nor glVertex3d.
    if (call.name == name) ++count;
  }
  return count;
}

std::vector<GLCall> RecordingGL::CallsNamed(std::string_view name) const
{
  std::vector<GLCall> found;
  for (const GLCall& call : calls_) {
    // Matches are copied out, so the result stays valid after Clear.
    if (call.name == name) found.push_back(call);
  }
  return found;
}
