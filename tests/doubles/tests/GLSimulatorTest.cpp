#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "doubles/GLSimulator.h"

namespace {

using Vec3 = GLSimulator::Vec3;

void ExpectNear(const Vec3& actual, const Vec3& expected, const std::string& what = {})
{
  EXPECT_NEAR(actual.x, expected.x, 1e-12) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-12) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-12) << what;
}

// The order in which a face takes the vertices of its primitive, read back from vertices
// sent at x = 0, 1, 2 ...
std::vector<std::vector<int>> FaceOrders(const GLSimulator& gl)
{
  std::vector<std::vector<int>> orders;
  for (const GLSimulator::Face& face : gl.Faces()) {
    std::vector<int> order;
    for (const GLSimulator::Vertex& v : face.vertices)
      order.push_back(static_cast<int>(v.object.x));
    orders.push_back(order);
  }
  return orders;
}

} // namespace

TEST(GLSimulator, AssemblesFacesInTheOrderOpenGLRasterisesThem)
{
  struct Case
  {
    glc::Enum mode;
    int vertices;
    std::vector<std::vector<int>> faces;
  };
  const Case cases[] = {
      {glc::QUADS, 8, {{0, 1, 2, 3}, {4, 5, 6, 7}}},
      {glc::QUAD_STRIP, 6, {{0, 1, 3, 2}, {2, 3, 5, 4}}},
      {glc::POLYGON, 5, {{0, 1, 2, 3, 4}}},
      {glc::LINE_LOOP, 4, {}},
      {glc::POINTS, 3, {}},
  };
  for (const Case& c : cases) {
    GLSimulator gl;
    gl.glBegin(c.mode);
    for (int i = 0; i < c.vertices; ++i)
      gl.glVertex3d(i, 0, 0);
    gl.glEnd();
    EXPECT_EQ(FaceOrders(gl), c.faces) << "mode " << c.mode;
    EXPECT_EQ(gl.VertexCount(), static_cast<std::size_t>(c.vertices));
    EXPECT_EQ(gl.PrimitiveCount(c.mode), 1u);
    EXPECT_TRUE(gl.Errors().empty()) << "mode " << c.mode;
  }
}

TEST(GLSimulator, QuadStripOfAWallKeepsOneWindingAndFacesTheViewer)
{
  // A strip along x at z = -5, top and bottom vertex in turn, as a side wall is sent.
  GLSimulator gl;
  gl.glBegin(glc::QUAD_STRIP);
  for (int i = 0; i < 3; ++i) {
    gl.glVertex3d(i, 1, -5);
    gl.glVertex3d(i, 0, -5);
  }
  gl.glEnd();
  const auto faces = gl.Faces();
  ASSERT_EQ(faces.size(), 2u);
  for (const auto& face : faces) {
    const Vec3 n = GLSimulator::NewellNormal(face);
    // Top, bottom, next bottom, next top: counter-clockwise seen from +z, towards us.
    EXPECT_NEAR(n.x, 0, 1e-12);
    EXPECT_NEAR(n.y, 0, 1e-12);
    EXPECT_NEAR(n.z, 2, 1e-12); // Newell's normal is twice the area
    EXPECT_TRUE(GLSimulator::IsFrontFacing(face));
  }
  // Bottom first turns every quad of the strip round.
  GLSimulator reversed;
  reversed.glBegin(glc::QUAD_STRIP);
  for (int i = 0; i < 2; ++i) {
    reversed.glVertex3d(i, 0, -5);
    reversed.glVertex3d(i, 1, -5);
  }
  reversed.glEnd();
  EXPECT_FALSE(GLSimulator::IsFrontFacing(reversed.Faces().at(0)));
}

TEST(GLSimulator, PushAndPopRestoreTheMatrixOfTheCurrentMode)
{
  GLSimulator gl;
  gl.glTranslatef(0, 0, -10);
  gl.glPushMatrix();
  gl.glTranslatef(5, 0, 0);
  gl.glMatrixMode(glc::PROJECTION);
  gl.glPushMatrix();
  gl.glLoadIdentity();
  gl.glPopMatrix(); // the projection's pop leaves the model-view alone
  gl.glMatrixMode(glc::MODELVIEW);
  EXPECT_EQ(gl.StackDepth(glc::MODELVIEW), 2u);
  EXPECT_EQ(gl.StackDepth(glc::PROJECTION), 1u);
  gl.glBegin(glc::POINTS);
  gl.glVertex3f(1, 2, 3);
  gl.glEnd();
  gl.glPopMatrix();
  gl.glBegin(glc::POINTS);
  gl.glVertex3f(1, 2, 3);
  gl.glEnd();

  const auto points = gl.Points();
  ASSERT_EQ(points.size(), 2u);
  ExpectNear(points[0].vertex.eye, {6, 2, -7}, "inside the push");
  ExpectNear(points[1].vertex.eye, {1, 2, -7}, "after the pop");
  EXPECT_TRUE(gl.Errors().empty());

  gl.glPopMatrix();
  EXPECT_EQ(gl.Errors(), (std::vector<std::string>{"glPopMatrix: stack underflow"}));
  EXPECT_EQ(gl.StackDepth(glc::MODELVIEW), 1u);
}

TEST(GLSimulator, RotatesLikeGlRotateAndCarriesTheNormalToEyeSpace)
{
  GLSimulator gl;
  gl.glTranslatef(0, 0, -10);
  gl.glRotated(90, 0, 0, 2); // the axis is normalised
  gl.glColor4d(0.98, 0.97, 0.72, 1);
  gl.glBegin(glc::POINTS);
  gl.glNormal3d(1, 0, 0);
  gl.glVertex3d(1, 0, 0);
  gl.glEnd();
  const GLSimulator::Vertex v = gl.Points().at(0).vertex;
  ExpectNear(v.eye, {0, 1, -10});
  ExpectNear(v.normal, {0, 1, 0});
  EXPECT_EQ(v.color.green, 0.97);

  // Rotations the real layer never hands the driver change nothing here either.
  const GLSimulator::Matrix before = gl.ModelView();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  gl.glRotated(0, 0, 0, 0);
  gl.glRotated(30, 0, 0, 0);
  gl.glRotated(nan, 1, 0, 0);
  gl.glRotated(30, nan, 1, 0);
  gl.glRotated(std::numeric_limits<double>::infinity(), 0, 1, 0);
  EXPECT_EQ(gl.ModelView(), before);
  gl.glNormal3d(nan, 0, 1);
  ExpectNear(gl.CurrentNormal(), {1, 0, 0});

  // An axis too long or too short to square is still a direction.
  for (double scale : {1e300, 1e-300}) {
    GLSimulator scaled;
    scaled.glRotated(90, 0, 0, scale);
    GLSimulator unit;
    unit.glRotated(90, 0, 0, 1);
    EXPECT_EQ(scaled.ModelView(), unit.ModelView()) << scale;
  }
}

TEST(GLSimulator, NormalsTurnWithTheSurface)
{
  // A rotation about a tilted axis: the normal must turn exactly as the surface does.
  GLSimulator gl;
  gl.glRotated(37, 1, 2, 3);
  gl.glBegin(glc::POLYGON);
  gl.glNormal3d(0, 0, 1);
  gl.glVertex3d(0, 0, 0);
  gl.glVertex3d(1, 0, 0);
  gl.glVertex3d(0, 1, 0);
  gl.glEnd();
  const auto face = gl.Faces().at(0);
  const Vec3 n = GLSimulator::NewellNormal(face);
  const Vec3 sent = face.vertices[0].normal;
  const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
  ExpectNear(sent, {n.x / length, n.y / length, n.z / length});
}

TEST(GLSimulator, DecidesCullingFromTheProjectedWinding)
{
  // A wall left of the line of sight, leaning away from it: seen straight along -z (no
  // projection) it turns its back, seen through a perspective from the eye it faces us.
  auto sendWall = [](GLSimulator& gl, bool reversed) {
    const Vec3 corners[4] = {{-5, 0, -10}, {-5, 1, -10}, {-4.8, 1, -9}, {-4.8, 0, -9}};
    gl.glBegin(glc::QUADS);
    for (int i = 0; i < 4; ++i) {
      const Vec3& c = corners[reversed ? 3 - i : i];
      gl.glVertex3d(c.x, c.y, c.z);
    }
    gl.glEnd();
  };
  struct Case
  {
    bool perspective;
    bool reversed;
    bool front;
  };
  const Case cases[] = {
      {true, false, true},
      {true, true, false},
      {false, false, false},
      {false, true, true},
  };
  for (const Case& c : cases) {
    GLSimulator gl;
    if (c.perspective) {
      gl.glMatrixMode(glc::PROJECTION);
      gl.gluPerspective(60, 1, 1, 1000);
      gl.glMatrixMode(glc::MODELVIEW);
    }
    gl.glCullFace(glc::BACK);
    gl.glEnable(glc::CULL_FACE);
    sendWall(gl, c.reversed);
    const auto face = gl.Faces().at(0);
    EXPECT_EQ(GLSimulator::IsFrontFacing(face), c.front) << c.perspective << c.reversed;
    EXPECT_EQ(gl.IsCulled(face), !c.front) << c.perspective << c.reversed;
  }
}

TEST(GLSimulator, FaceBehindTheEyeIsJudgedFromTheEye)
{
  // A floor under the viewer reaching behind it: projected corners would flip sides.
  GLSimulator gl;
  gl.glMatrixMode(glc::PROJECTION);
  gl.gluPerspective(60, 1, 1, 1000);
  gl.glMatrixMode(glc::MODELVIEW);
  gl.glBegin(glc::QUADS);
  gl.glVertex3d(-1, -1, 5);
  gl.glVertex3d(1, -1, 5);
  gl.glVertex3d(1, -1, -5);
  gl.glVertex3d(-1, -1, -5);
  gl.glEnd();
  // Counter-clockwise seen from above (+y), and the eye is above it.
  EXPECT_TRUE(GLSimulator::IsFrontFacing(gl.Faces().at(0)));
}

TEST(GLSimulator, CullingFollowsTheStateWhenThePrimitiveWasSent)
{
  GLSimulator gl;
  const auto sendBackFace = [&gl] {
    gl.glBegin(glc::POLYGON);
    gl.glVertex3d(0, 0, -1);
    gl.glVertex3d(0, 1, -1);
    gl.glVertex3d(1, 0, -1);
    gl.glEnd();
  };
  sendBackFace();
  gl.glEnable(glc::CULL_FACE);
  sendBackFace();
  const auto faces = gl.Faces();
  ASSERT_EQ(faces.size(), 2u);
  EXPECT_FALSE(gl.IsCulled(faces[0])); // culling still off
  EXPECT_TRUE(gl.IsCulled(faces[1]));
}

TEST(GLSimulator, LinesAndPoints)
{
  GLSimulator gl;
  gl.glBegin(glc::LINE_LOOP);
  gl.glVertex3d(0, 0, 0);
  gl.glVertex3d(1, 0, 0);
  gl.glVertex3d(1, 1, 0);
  gl.glEnd();
  gl.glBegin(glc::LINE_STRIP);
  gl.glVertex3d(0, 0, 0);
  gl.glVertex3d(1, 0, 0);
  gl.glVertex3d(0, 0, 0);
  gl.glEnd();
  gl.glBegin(glc::LINES);
  gl.glVertex3d(0, 0, 0);
  gl.glVertex3d(2, 0, 0);
  gl.glEnd();
  gl.glPointSize(6);
  gl.glBegin(glc::POINTS);
  gl.glVertex3d(7, 8, 9);
  gl.glEnd();

  const auto segments = gl.Segments();
  ASSERT_EQ(segments.size(), 6u); // 3 closing the loop, 2 of the strip, 1 line
  EXPECT_EQ(segments[2].from.object.x, 1);
  EXPECT_EQ(segments[2].to.object.x, 0); // the loop closes itself
  EXPECT_FALSE(GLSimulator::RepeatsFirstPoint(gl.Primitives()[0]));
  EXPECT_TRUE(GLSimulator::RepeatsFirstPoint(gl.Primitives()[1]));
  EXPECT_FALSE(GLSimulator::RepeatsFirstPoint(gl.Primitives()[2]));
  ASSERT_EQ(gl.Points().size(), 1u);
  EXPECT_EQ(gl.Primitives()[3].pointSize, 6.0f);
  EXPECT_TRUE(gl.Faces().empty());
}

TEST(GLSimulator, ReportsMisuse)
{
  struct Case
  {
    const char* what;
    void (*send)(GLSimulator&);
    std::string error;
  };
  const Case cases[] = {
      {"nested glBegin",
       [](GLSimulator& gl) {
         gl.glBegin(glc::QUADS);
         gl.glBegin(glc::QUADS);
       },
       "glBegin inside glBegin/glEnd"},
      {"glEnd alone", [](GLSimulator& gl) { gl.glEnd(); }, "glEnd without glBegin"},
      {"vertex outside", [](GLSimulator& gl) { gl.glVertex3f(0, 0, 0); }, "vertex outside glBegin/glEnd"},
      {"matrix inside",
       [](GLSimulator& gl) {
         gl.glBegin(glc::POINTS);
         gl.glTranslatef(1, 0, 0);
       },
       "glTranslatef inside glBegin/glEnd"},
      {"state inside",
       [](GLSimulator& gl) {
         gl.glBegin(glc::QUADS);
         gl.glPolygonOffset(1, 1);
       },
       "glPolygonOffset inside glBegin/glEnd"},
      {"incomplete quads",
       [](GLSimulator& gl) {
         gl.glBegin(glc::QUADS);
         for (int i = 0; i < 6; ++i)
           gl.glVertex3d(i, 0, 0);
         gl.glEnd();
       },
       "GL_QUADS with 6 vertices: not a whole number of primitives"},
      {"odd quad strip",
       [](GLSimulator& gl) {
         gl.glBegin(glc::QUAD_STRIP);
         for (int i = 0; i < 5; ++i)
           gl.glVertex3d(i, 0, 0);
         gl.glEnd();
       },
       "GL_QUAD_STRIP with 5 vertices: not a whole number of primitives"},
      // OpenGL's triangle modes and front-face culling, which the program never uses.
      {"triangles", [](GLSimulator& gl) { gl.glBegin(0x0004); }, "glBegin with an unknown mode 0x4"},
      {"front faces", [](GLSimulator& gl) { gl.glCullFace(0x0404); },
       "glCullFace with an unknown face 0x404"},
  };
  for (const Case& c : cases) {
    GLSimulator gl;
    c.send(gl);
    EXPECT_EQ(gl.Errors(), std::vector<std::string>{c.error}) << c.what;
  }
  GLSimulator open;
  open.glBegin(glc::LINES);
  EXPECT_TRUE(open.InsideBeginEnd());
}
