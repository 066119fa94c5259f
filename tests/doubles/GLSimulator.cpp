/*
 * Carries out the fixed-function geometry steps for GLSimulator: matrix calls multiply onto the
 * top of whichever stack glMatrixMode chose, and each vertex between glBegin and glEnd is stored
 * with its object, eye and clip positions, its eye-space normal and the current colour. Calls out
 * of place are logged in errors_ and otherwise skipped, and glEnd checks the vertex count against
 * the mode. Afterwards Faces, Segments and Points split the recorded primitives as OpenGL would
 * rasterise them, and IsFrontFacing and IsCulled judge winding from the stored positions.
 */
#include "doubles/GLSimulator.h"

#include <cmath>
#include <optional>

#include "doubles/GLEnumNames.h"
#include "platform/GLArgumentGuards.h"

namespace {

using Matrix = GLSimulator::Matrix;
using Vec3 = GLSimulator::Vec3;

// The depth of both stacks in Mesa, the driver the program runs on.
constexpr std::size_t kMaxStackDepth = 32;

// Indexes 0, 5, 10 and 15 are the diagonal of a row-major 4x4 matrix.
Matrix Identity()
{
  Matrix m{};
  m[0] = m[5] = m[10] = m[15] = 1;
  return m;
}

// Returns a times b; MultiplyCurrent puts the new matrix on the right, so the call made last acts
// first on a vertex, as in OpenGL.
Matrix Multiply(const Matrix& a, const Matrix& b)
{
  Matrix c{};
  for (int r = 0; r < 4; ++r) {
    for (int col = 0; col < 4; ++col) {
      double sum = 0;
      for (int k = 0; k < 4; ++k)
        sum += a[r * 4 + k] * b[k * 4 + col];
      c[r * 4 + col] = sum;
    }
  }
  return c;
}

// Matrix times column vector; AddVertex passes w = 1 for positions.
std::array<double, 4> Apply(const Matrix& m, const std::array<double, 4>& v)
{
  std::array<double, 4> r{};
  for (int i = 0; i < 4; ++i) {
    r[i] = m[i * 4] * v[0] + m[i * 4 + 1] * v[1] + m[i * 4 + 2] * v[2] + m[i * 4 + 3] * v[3];
  }
  return r;
}

// OpenGL carries normals to eye space by the inverse transpose of the model-view's upper
// 3x3, which is its cofactor matrix divided by the determinant.
Vec3 TransformNormal(const Matrix& m, const Vec3& n)
{
  // Entry (r, c) of the row-major matrix m.
  auto a = [&m](int r, int c) { return m[r * 4 + c]; };
  double cof[3][3];
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      // Cyclic neighbours build each cofactor with its sign already right: for r = c = 0 it is
      // a(1,1)*a(2,2) - a(1,2)*a(2,1).
      int r1 = (r + 1) % 3, r2 = (r + 2) % 3, c1 = (c + 1) % 3, c2 = (c + 2) % 3;
      cof[r][c] = a(r1, c1) * a(r2, c2) - a(r1, c2) * a(r2, c1);
    }
  }
  // The determinant by expansion along the first row.
  double det = a(0, 0) * cof[0][0] + a(0, 1) * cof[0][1] + a(0, 2) * cof[0][2];
  // A singular matrix has no inverse; the cofactors still give the direction.
  double scale = det != 0 ? 1 / det : 1;
  return {scale * (cof[0][0] * n.x + cof[0][1] * n.y + cof[0][2] * n.z),
          scale * (cof[1][0] * n.x + cof[1][1] * n.y + cof[1][2] * n.z),
          scale * (cof[2][0] * n.x + cof[2][1] * n.y + cof[2][2] * n.z)};
}

// The fewest vertices that make one whole primitive, and the step of the ones after it;
// nothing for a mode the program never sends.
struct Completeness
{
  // Vertices needed for the first whole primitive.
  std::size_t first;
  // Vertices each further primitive adds.
  std::size_t step;
};

// For example QUAD_STRIP is {4, 2}: 4, 6 or 8 vertices are whole strips, 5 is not.
std::optional<Completeness> CompletenessOf(glc::Enum mode)
{
  switch (mode) {
  case glc::POINTS:
    return Completeness{1, 1};
  case glc::LINES:
    return Completeness{2, 2};
  case glc::LINE_STRIP:
  case glc::LINE_LOOP:
    return Completeness{2, 1};
  case glc::POLYGON:
    return Completeness{3, 1};
  case glc::QUADS:
    return Completeness{4, 4};
  case glc::QUAD_STRIP:
    return Completeness{4, 2};
  default:
    return std::nullopt;
  }
}

} // namespace

// Each stack starts with one identity matrix, and glPopMatrix never removes the last one, so
// back() always has an element.
GLSimulator::GLSimulator() : modelView_{Identity()}, projection_{Identity()} {}

// Logs the misuse and returns true so the caller skips its effect; calls with no state to change
// ignore the result.
bool GLSimulator::RefuseInsideBeginEnd(const char* call)
{
  if (!inside_) return false;
  errors_.push_back(std::string(call) + " inside glBegin/glEnd");
  return true;
}

std::vector<Matrix>& GLSimulator::CurrentStack()
{
  // Any mode other than PROJECTION selects model-view; glMatrixMode lets in only those two.
  return matrixMode_ == glc::PROJECTION ? projection_ : modelView_;
}

void GLSimulator::MultiplyCurrent(const Matrix& by)
{
  Matrix& top = CurrentStack().back();
  top = Multiply(top, by);
}

void GLSimulator::glBegin(glc::Enum mode)
{
  if (RefuseInsideBeginEnd("glBegin")) return;
  // Rejected before inside_ is set, so the following vertices are logged as outside glBegin/glEnd
  // and the glEnd as without glBegin.
  if (!CompletenessOf(mode)) {
    errors_.push_back("glBegin with an unknown mode " + GLEnumName(mode));
    return;
  }
  inside_ = true;
  Primitive primitive;
  primitive.mode = mode;
  // Point size and culling are copied at glBegin, so later state changes do not alter primitives
  // already recorded.
  primitive.pointSize = pointSize_;
  primitive.cullFaceEnabled = IsEnabled(glc::CULL_FACE);
  primitives_.push_back(std::move(primitive));
}

void GLSimulator::CheckComplete(const Primitive& primitive)
{
  const std::size_t n = primitive.vertices.size();
  // Never empty: glBegin records only modes CompletenessOf knows.
  const Completeness need = *CompletenessOf(primitive.mode);
  // For GL_QUADS with 6 vertices, 6 >= 4 but (6 - 4) % 4 = 2, so it is logged; 0 vertices fails
  // the first test, so an empty glBegin/glEnd is flagged too.
  if (n >= need.first && (n - need.first) % need.step == 0) return;
  errors_.push_back(GLEnumName(primitive.mode) + " with " + std::to_string(n) +
                    " vertices: not a whole number of primitives");
}

void GLSimulator::glEnd()
{
  if (!inside_) {
    errors_.push_back("glEnd without glBegin");
    return;
  }
  // Cleared before the check, so an incomplete primitive still closes and stays in primitives_.
  inside_ = false;
  CheckComplete(primitives_.back());
}

void GLSimulator::AddVertex(double x, double y, double z)
{
  if (!inside_) {
    errors_.push_back("vertex outside glBegin/glEnd");
    return;
  }
  Vertex v;
  v.object = {x, y, z};
  // Eye space is the current model-view applied to (x, y, z, 1).
  const std::array<double, 4> eye = Apply(ModelView(), {x, y, z, 1});
  v.eye = {eye[0], eye[1], eye[2]};
  // The projection gets the whole four-component eye vector, so w carries through to clip[3].
  v.clip = Apply(Projection(), eye);
  // The normal goes through the model-view current when the vertex is sent, not when the normal
  // was set, and is not renormalised.
  v.normal = TransformNormal(ModelView(), normal_);
  v.color = color_;
  primitives_.back().vertices.push_back(v);
}

void GLSimulator::glVertex3f(float x, float y, float z)
{
  AddVertex(x, y, z);
}

void GLSimulator::glVertex3d(double x, double y, double z)
{
  AddVertex(x, y, z);
}

void GLSimulator::glNormal3d(double nx, double ny, double nz)
{
  // A normal IsUsableNormal turns down leaves the previous one current.
  if (!IsUsableNormal(nx, ny, nz)) return;
  normal_ = {nx, ny, nz};
}

// Not refused inside glBegin/glEnd, so colour can change per vertex.
void GLSimulator::glColor4d(double red, double green, double blue, double alpha)
{
  color_ = {red, green, blue, alpha};
}

void GLSimulator::glPointSize(float size)
{
  if (RefuseInsideBeginEnd("glPointSize")) return;
  pointSize_ = size;
}

void GLSimulator::glEnable(glc::Enum capability)
{
  if (RefuseInsideBeginEnd("glEnable")) return;
  enabled_.insert(capability);
}

void GLSimulator::glDepthMask(bool flag)
{
  if (RefuseInsideBeginEnd("glDepthMask")) return;
  depthMask_ = flag;
}

void GLSimulator::glCullFace(glc::Enum mode)
{
  if (RefuseInsideBeginEnd("glCullFace")) return;
  // Only GL_BACK is accepted; nothing is stored because it is the only face allowed.
  if (mode != glc::BACK) errors_.push_back("glCullFace with an unknown face " + GLEnumName(mode));
}

void GLSimulator::glBlendFunc(glc::Enum, glc::Enum)
{
  // Blending, offsets, lights and clearing change no state here; only their placement is checked.
  RefuseInsideBeginEnd("glBlendFunc");
}

void GLSimulator::glPolygonOffset(float, float)
{
  RefuseInsideBeginEnd("glPolygonOffset");
}

void GLSimulator::glLightfv(glc::Enum, glc::Enum, const std::array<float, 4>&)
{
  RefuseInsideBeginEnd("glLightfv");
}

void GLSimulator::glClearColor(float red, float green, float blue, float alpha)
{
  if (RefuseInsideBeginEnd("glClearColor")) return;
  clearColor_ = {red, green, blue, alpha};
}

void GLSimulator::glClear(glc::Bitfield)
{
  RefuseInsideBeginEnd("glClear");
}

void GLSimulator::glMatrixMode(glc::Enum mode)
{
  if (RefuseInsideBeginEnd("glMatrixMode")) return;
  // An unknown mode leaves the previous mode current.
  if (mode != glc::MODELVIEW && mode != glc::PROJECTION) {
    errors_.push_back("glMatrixMode with an unknown mode " + GLEnumName(mode));
    return;
  }
  matrixMode_ = mode;
}

void GLSimulator::glLoadIdentity()
{
  if (RefuseInsideBeginEnd("glLoadIdentity")) return;
  // Replaces only the top of the current stack.
  CurrentStack().back() = Identity();
}

void GLSimulator::glPushMatrix()
{
  if (RefuseInsideBeginEnd("glPushMatrix")) return;
  std::vector<Matrix>& stack = CurrentStack();
  // The limit counts the base entry, so at most 31 pushes fit; the new top starts as a copy of the
  // old one.
  if (stack.size() >= kMaxStackDepth) {
    errors_.push_back("glPushMatrix: stack overflow");
    return;
  }
  stack.push_back(stack.back());
}

void GLSimulator::glPopMatrix()
{
  if (RefuseInsideBeginEnd("glPopMatrix")) return;
  std::vector<Matrix>& stack = CurrentStack();
  // The base entry is never popped, which keeps ModelView() and Projection() valid.
  if (stack.size() <= 1) {
    errors_.push_back("glPopMatrix: stack underflow");
    return;
  }
  stack.pop_back();
}

void GLSimulator::glTranslatef(float x, float y, float z)
{
  if (RefuseInsideBeginEnd("glTranslatef")) return;
  // The translation sits in column 3 (indexes 3, 7, 11) of the row-major matrix.
  Matrix t = Identity();
  t[3] = x;
  t[7] = y;
  t[11] = z;
  MultiplyCurrent(t);
}

void GLSimulator::glRotated(double angle, double x, double y, double z)
{
  if (RefuseInsideBeginEnd("glRotated")) return;
  // Returns early when UsableRotationAxis gives nothing, leaving the matrix unchanged; otherwise
  // the axis is normalised below.
  const auto axis = UsableRotationAxis(angle, x, y, z);
  if (!axis) return;
  const double length =
      std::sqrt((*axis)[0] * (*axis)[0] + (*axis)[1] * (*axis)[1] + (*axis)[2] * (*axis)[2]);
  x = (*axis)[0] / length;
  y = (*axis)[1] / length;
  z = (*axis)[2] / length;
  // Degrees to radians.
  const double radians = angle * (3.14159265358979323846 / 180);
  const double c = std::cos(radians), s = std::sin(radians), t = 1 - c;
  // clang-format off
  const Matrix r{x * x * t + c,     x * y * t - z * s, x * z * t + y * s, 0,
                 y * x * t + z * s, y * y * t + c,     y * z * t - x * s, 0,
                 x * z * t - y * s, y * z * t + x * s, z * z * t + c,     0,
                 0,                 0,                 0,                 1};
  // clang-format on
  MultiplyCurrent(r);
}

void GLSimulator::glViewport(int x, int y, int width, int height)
{
  if (RefuseInsideBeginEnd("glViewport")) return;
  // A negative size is logged and leaves the previous viewport.
  if (width < 0 || height < 0) {
    errors_.push_back("glViewport with a negative size");
    return;
  }
  viewport_ = {x, y, width, height};
}

void GLSimulator::gluPerspective(double fovy, double aspect, double zNear, double zFar)
{
  if (RefuseInsideBeginEnd("gluPerspective")) return;
  // GLU leaves the matrix alone when the frustum is degenerate.
  const double half = fovy / 2 * (3.14159265358979323846 / 180);
  const double depth = zFar - zNear;
  const double sine = std::sin(half);
  // Each of these would divide by zero below; fovy 0 makes sine 0.
  if (depth == 0 || sine == 0 || aspect == 0) return;
  const double f = std::cos(half) / sine;
  Matrix p{};
  p[0] = f / aspect;
  p[5] = f;
  p[10] = -(zFar + zNear) / depth;
  p[11] = -2 * zNear * zFar / depth;
  // Puts -z_eye into w, so a point in front of the eye has positive clip w.
  p[14] = -1;
  MultiplyCurrent(p);
}

std::size_t GLSimulator::StackDepth(glc::Enum mode) const
{
  // Any mode other than PROJECTION reports the model-view depth.
  return mode == glc::PROJECTION ? projection_.size() : modelView_.size();
}

std::vector<GLSimulator::Face> GLSimulator::Faces() const
{
  std::vector<Face> faces;
  for (std::size_t p = 0; p < primitives_.size(); ++p) {
    const std::vector<Vertex>& v = primitives_[p].vertices;
    const std::size_t n = v.size();
    // Copies the chosen vertices into a face tagged with its primitive's index.
    auto add = [&](std::initializer_list<std::size_t> indexes) {
      Face face{p, {}};
      for (std::size_t i : indexes)
        face.vertices.push_back(v[i]);
      faces.push_back(std::move(face));
    };
    switch (primitives_[p].mode) {
    case glc::QUADS:
      // Trailing vertices that make no whole quad are dropped.
      for (std::size_t i = 0; i + 3 < n; i += 4)
        add({i, i + 1, i + 2, i + 3});
      break;
    case glc::QUAD_STRIP:
      // Strip vertices zigzag, so each quad is reordered around its edge: 6 vertices give faces
      // 0,1,3,2 and 2,3,5,4.
      for (std::size_t i = 0; i + 3 < n; i += 2)
        add({i, i + 1, i + 3, i + 2});
      break;
    case glc::POLYGON:
      // A polygon is one face of all its vertices; fewer than 3 give none.
      if (n >= 3) faces.push_back(Face{p, v});
      break;
    // Points and lines give no faces.
    default:
      break;
    }
  }
  return faces;
}

std::vector<GLSimulator::Segment> GLSimulator::Segments() const
{
  std::vector<Segment> segments;
  for (std::size_t p = 0; p < primitives_.size(); ++p) {
    const std::vector<Vertex>& v = primitives_[p].vertices;
    const std::size_t n = v.size();
    switch (primitives_[p].mode) {
    case glc::LINES:
      // An odd last vertex makes no segment.
      for (std::size_t i = 0; i + 1 < n; i += 2)
        segments.push_back({p, v[i], v[i + 1]});
      break;
    case glc::LINE_STRIP:
    case glc::LINE_LOOP:
      for (std::size_t i = 0; i + 1 < n; ++i)
        segments.push_back({p, v[i], v[i + 1]});
      // A loop adds the closing segment from the last vertex back to the first.
      if (primitives_[p].mode == glc::LINE_LOOP && n >= 2) segments.push_back({p, v[n - 1], v[0]});
      break;
    default:
      break;
    }
  }
  return segments;
}

std::vector<GLSimulator::Point> GLSimulator::Points() const
{
  std::vector<Point> points;
  for (std::size_t p = 0; p < primitives_.size(); ++p) {
    // Only GL_POINTS primitives give points.
    if (primitives_[p].mode != glc::POINTS) continue;
    for (const Vertex& v : primitives_[p].vertices)
      points.push_back({p, v});
  }
  return points;
}

std::size_t GLSimulator::VertexCount() const
{
  std::size_t count = 0;
  for (const Primitive& p : primitives_)
    count += p.vertices.size();
  return count;
}

std::size_t GLSimulator::PrimitiveCount(glc::Enum mode) const
{
  std::size_t count = 0;
  for (const Primitive& p : primitives_) {
    // Counts accepted glBegin calls of this mode, incomplete ones included.
    if (p.mode == mode) ++count;
  }
  return count;
}

GLSimulator::Vec3 GLSimulator::NewellNormal(const Face& face)
{
  Vec3 n;
  const std::size_t count = face.vertices.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Vec3& a = face.vertices[i].eye;
    const Vec3& b = face.vertices[(i + 1) % count].eye;
    // Each edge adds to all three components; for the triangle (0,0,0), (1,0,0), (0,1,0) the sum
    // is (0, 0, 1), twice the area, so the result is not unit length.
    n.x += (a.y - b.y) * (a.z + b.z);
    n.y += (a.z - b.z) * (a.x + b.x);
    n.z += (a.x - b.x) * (a.y + b.y);
  }
  return n;
}

bool GLSimulator::IsFrontFacing(const Face& face)
{
  bool allInFront = true;
  for (const Vertex& v : face.vertices)
    allInFront = allInFront && v.clip[3] > 0;
  if (allInFront) {
    // Twice the signed area in normalised device coordinates; the viewport only scales it.
    double area = 0;
    const std::size_t count = face.vertices.size();
    for (std::size_t i = 0; i < count; ++i) {
      const auto& a = face.vertices[i].clip;
      const auto& b = face.vertices[(i + 1) % count].clip;
      // Shoelace formula on x/w and y/w; a counter-clockwise projected face gives a positive sum,
      // and zero area counts as back-facing.
      area += (a[0] / a[3]) * (b[1] / b[3]) - (b[0] / b[3]) * (a[1] / a[3]);
    }
    return area > 0;
  }
  const Vec3 n = NewellNormal(face);
  const Vec3& p = face.vertices.front().eye;
  // -(n . p) > 0 when the normal points from the face's plane towards the eye origin; any vertex
  // on the plane gives the same sign.
  return -(n.x * p.x + n.y * p.y + n.z * p.z) > 0;
}

bool GLSimulator::IsCulled(const Face& face) const
{
  // A face whose index matches no recorded primitive is reported as not culled.
  if (face.primitive >= primitives_.size()) return false;
  const Primitive& primitive = primitives_[face.primitive];
  return primitive.cullFaceEnabled && !IsFrontFacing(face);
}

bool GLSimulator::RepeatsFirstPoint(const Primitive& primitive)
{
  const std::vector<Vertex>& v = primitive.vertices;
  // Compares the object coordinates as sent with exact equality; fewer than two vertices give
  // false.
  if (v.size() < 2) return false;
  const Vec3& a = v.front().object;
  const Vec3& b = v.back().object;
  return a.x == b.x && a.y == b.y && a.z == b.z;
}
