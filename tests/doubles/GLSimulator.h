#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "platform/GLLayer.h"

// An OpenGL layer for tests that does what the fixed-function pipeline does with the
// geometry, without drawing: it keeps the model-view and projection matrix stacks and the
// current colour and normal, and assembles what comes between glBegin and glEnd into
// primitives whose vertices are already in eye space. Faces come out in the order OpenGL
// rasterises them, so tests can check winding, normals and culling.
//
// Like the real layer, it ignores a non-finite normal (the previous one stays) and a
// glRotated with a zero or non-finite axis or a non-finite angle. It knows the primitive
// modes and the culled face that the program uses, and reports any other as misuse.
class GLSimulator final : public GLLayer
{
public:
  using Matrix = std::array<double, 16>; // row-major, acting on column vectors

  struct Vec3
  {
    double x = 0;
    double y = 0;
    double z = 0;
  };
  struct Color
  {
    double red = 1;
    double green = 1;
    double blue = 1;
    double alpha = 1;
  };
  struct Vertex
  {
    Vec3 object;                // as sent
    Vec3 eye;                   // the model-view matrix applied
    std::array<double, 4> clip; // the projection applied too
    Vec3 normal;                // the current normal in eye space (not renormalised)
    Color color;
  };
  // What one glBegin ... glEnd sent, with the state that decides how it shows.
  struct Primitive
  {
    glc::Enum mode = glc::POINTS;
    std::vector<Vertex> vertices;
    float pointSize = 1;
    bool cullFaceEnabled = false; // back faces culled
  };
  // One polygon as OpenGL rasterises it (a quad of a strip or of GL_QUADS, a polygon).
  struct Face
  {
    std::size_t primitive = 0; // index into Primitives()
    std::vector<Vertex> vertices;
  };
  struct Segment
  {
    std::size_t primitive = 0;
    Vertex from;
    Vertex to;
  };
  struct Point
  {
    std::size_t primitive = 0;
    Vertex vertex;
  };

  GLSimulator();

  void glBegin(glc::Enum mode) override;
  void glEnd() override;
  void glVertex3f(float x, float y, float z) override;
  void glVertex3d(double x, double y, double z) override;
  void glNormal3d(double nx, double ny, double nz) override;
  void glColor4d(double red, double green, double blue, double alpha) override;
  void glPointSize(float size) override;
  void glEnable(glc::Enum capability) override;
  void glDepthMask(bool flag) override;
  void glCullFace(glc::Enum mode) override;
  void glBlendFunc(glc::Enum sfactor, glc::Enum dfactor) override;
  void glPolygonOffset(float factor, float units) override;
  void glLightfv(glc::Enum light, glc::Enum pname, const std::array<float, 4>& params) override;
  void glClearColor(float red, float green, float blue, float alpha) override;
  void glClear(glc::Bitfield mask) override;
  void glMatrixMode(glc::Enum mode) override;
  void glLoadIdentity() override;
  void glPushMatrix() override;
  void glPopMatrix() override;
  void glTranslatef(float x, float y, float z) override;
  void glRotated(double angle, double x, double y, double z) override;
  void glViewport(int x, int y, int width, int height) override;
  void gluPerspective(double fovy, double aspect, double zNear, double zFar) override;

  // The geometry so far, in the order it was sent.
  const std::vector<Primitive>& Primitives() const { return primitives_; }
  std::vector<Face> Faces() const;
  std::vector<Segment> Segments() const;
  std::vector<Point> Points() const;
  std::size_t VertexCount() const;
  std::size_t PrimitiveCount(glc::Enum mode) const;

  // Misuse that OpenGL would flag or silently ignore: glBegin inside glBegin, glEnd or a
  // matrix call out of place, a vertex outside glBegin/glEnd, a stack popped empty, a
  // primitive left with vertices that make no whole polygon; and modes the program never
  // sends.
  const std::vector<std::string>& Errors() const { return errors_; }
  bool InsideBeginEnd() const { return inside_; }

  const Matrix& ModelView() const { return modelView_.back(); }
  const Matrix& Projection() const { return projection_.back(); }
  std::size_t StackDepth(glc::Enum mode) const;
  const std::array<int, 4>& Viewport() const { return viewport_; }
  const Color& CurrentColor() const { return color_; }
  // The current normal as sent (object space).
  const Vec3& CurrentNormal() const { return normal_; }
  bool IsEnabled(glc::Enum capability) const { return enabled_.count(capability) != 0; }
  bool DepthMask() const { return depthMask_; }
  const std::array<float, 4>& ClearColor() const { return clearColor_; }

  // The face's normal by Newell's method on its eye-space positions: a face that runs
  // counter-clockwise seen from a point gets the normal pointing towards it.
  static Vec3 NewellNormal(const Face& face);
  // OpenGL's rule with counter-clockwise front faces: the signed area of the projected
  // face. When a vertex lies behind the eye (clipped away), the eye-space test stands in:
  // the face turns its Newell normal towards the viewer at the eye origin.
  static bool IsFrontFacing(const Face& face);
  // Whether back-face culling was on when the face's primitive was sent and discards it.
  bool IsCulled(const Face& face) const;
  // Whether a line primitive comes back to its first point with its last vertex.
  static bool RepeatsFirstPoint(const Primitive& primitive);

private:
  std::vector<Matrix>& CurrentStack();
  void MultiplyCurrent(const Matrix& by);
  void AddVertex(double x, double y, double z);
  bool RefuseInsideBeginEnd(const char* call);
  void CheckComplete(const Primitive& primitive);

  std::vector<Matrix> modelView_;
  std::vector<Matrix> projection_;
  glc::Enum matrixMode_ = glc::MODELVIEW;
  std::array<int, 4> viewport_{0, 0, 0, 0};
  Color color_;
  Vec3 normal_{0, 0, 1};
  float pointSize_ = 1;
  std::set<glc::Enum> enabled_;
  bool depthMask_ = true;
  std::array<float, 4> clearColor_{0, 0, 0, 0};

  bool inside_ = false;
  std::vector<Primitive> primitives_;
  std::vector<std::string> errors_;
};
