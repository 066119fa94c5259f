#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "doubles/GLSimulator.h"
#include "doubles/RecordingGL.h"
#include "platform/CurrentGL.h"
#include "view3d/X3Core.h"

using X3Core::X3Quaternion;

namespace {

class FixedSurface final : public X3Core::X3Surface
{
public:
  FixedSurface(int width, int height) : width_(width), height_(height) {}
  int Width() const override { return width_; }
  int Height() const override { return height_; }

private:
  int width_;
  int height_;
};

template <class Action> std::vector<std::string> Recorded(Action action)
{
  RecordingGL gl;
  ScopedGLLayer current(gl);
  action();
  return gl.Lines();
}

// Applies q's rotation through the routine and reads where (1, 0, 0) goes.
GLSimulator::Vec3 ImageOfX(const X3Quaternion& q)
{
  GLSimulator gl;
  ScopedGLLayer current(gl);
  X3Core::X3ApplyRotation(q);
  gl.glBegin(glc::POINTS);
  gl.glVertex3d(1, 0, 0);
  gl.glEnd();
  return gl.Points().at(0).vertex.eye;
}

void ExpectSameQuaternion(const X3Quaternion& a, const X3Quaternion& b)
{
  EXPECT_NEAR(a.W, b.W, 1e-12);
  EXPECT_NEAR(a.X, b.X, 1e-12);
  EXPECT_NEAR(a.Y, b.Y, 1e-12);
  EXPECT_NEAR(a.Z, b.Z, 1e-12);
}

} // namespace

TEST(X3CoreRoutines, InitStateAndLightSendTheirCallsInOrder)
{
  const std::vector<std::string> state = {
      "glEnable(GL_DEPTH_TEST)", "glDepthMask(GL_TRUE)",
      "glCullFace(GL_BACK)",     "glEnable(GL_CULL_FACE)",
      "glEnable(GL_LIGHTING)",   "glEnable(GL_COLOR_MATERIAL)",
      "glEnable(GL_BLEND)",      "glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA)",
      "glEnable(GL_TEXTURE_2D)", "glEnable(GL_POLYGON_OFFSET_FILL)",
      "glPolygonOffset(1f, 1f)",
  };
  EXPECT_EQ(Recorded([] { X3Core::X3InitState(); }), state);

  const std::vector<std::string> light = {
      "glLightfv(GL_LIGHT0, GL_POSITION, 0f, 0f, 1f, 0f)",
      "glLightfv(GL_LIGHT0, GL_AMBIENT, 0f, 0f, 0f, 1f)",
      "glLightfv(GL_LIGHT0, GL_DIFFUSE, 1f, 1f, 1f, 1f)",
      "glLightfv(GL_LIGHT0, GL_SPECULAR, 1f, 1f, 1f, 1f)",
      "glEnable(GL_LIGHT0)",
  };
  EXPECT_EQ(Recorded([] { X3Core::X3LoadLight(glc::LIGHT0, X3Core::X3Light(0, 0, 1)); }), light);
}

TEST(X3CoreRoutines, PerspectiveFollowsTheSurfaceAndResetsTheModelView)
{
  const FixedSurface surface(439, 374);
  const std::vector<std::string> expected = {
      "glViewport(0, 0, 439, 374)", "glMatrixMode(GL_PROJECTION)",
      "glLoadIdentity()",           "gluPerspective(60, 1.1737967914438503, 1, 1000000)",
      "glMatrixMode(GL_MODELVIEW)", "glLoadIdentity()",
  };
  EXPECT_EQ(Recorded([&] { X3Core::X3SetPerspective(surface, 60, 1, 1000000); }), expected);

  GLSimulator gl;
  ScopedGLLayer current(gl);
  gl.glTranslatef(3, 4, -50);
  X3Core::X3SetPerspective(surface, 60, 1, 1000000);
  const GLSimulator::Matrix identity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  EXPECT_EQ(gl.ModelView(), identity);
  EXPECT_EQ(gl.Viewport(), (std::array<int, 4>{0, 0, 439, 374}));
}

TEST(X3CoreRoutines, ApplyRotationTurnsByTheQuaternionsAngleAboutItsAxis)
{
  EXPECT_EQ(Recorded([] { X3Core::X3ApplyRotation(X3Quaternion()); }),
            std::vector<std::string>{"glRotated(0, 0, 0, 0)"});

  RecordingGL gl;
  {
    ScopedGLLayer current(gl);
    X3Core::X3ApplyRotation(X3Quaternion(0.5, 0.5, 0.5, 0.5));
    // A product not yet normalised may carry W a hair above 1: no turn, never NaN.
    X3Core::X3ApplyRotation(X3Quaternion(1 + 1e-15, 0, 0, 0));
  }
  const GLCall& turn = gl.Calls().at(0);
  EXPECT_NEAR(turn.Number(0), 120, 1e-12);
  for (std::size_t i = 1; i <= 3; ++i)
    EXPECT_NEAR(turn.Number(i), 1 / std::sqrt(3.0), 1e-15);
  EXPECT_EQ(gl.Calls().at(1).Text(), "glRotated(0, 0, 0, 0)");

  // Pitch(90) then Yaw(90) turn about the scene's own axes: (1, 0, 0) goes to (0, 1, 0).
  X3Quaternion q;
  q.Pitch(90);
  q.Yaw(90);
  const auto image = ImageOfX(q);
  EXPECT_NEAR(image.x, 0, 1e-12);
  EXPECT_NEAR(image.y, 1, 1e-12);
  EXPECT_NEAR(image.z, 0, 1e-12);
}

TEST(X3CoreRoutines, RotateByMouseTurnsAboutTheViewersAxes)
{
  // From the identity a drag is the same as Pitch or Yaw.
  X3Quaternion dragged;
  X3Core::X3RotateByMouse(dragged, 90, 0);
  X3Quaternion pitched;
  pitched.Pitch(90);
  ExpectSameQuaternion(dragged, pitched);
  X3Quaternion draggedAcross;
  X3Core::X3RotateByMouse(draggedAcross, 0, 90);
  X3Quaternion yawed;
  yawed.Yaw(90);
  ExpectSameQuaternion(draggedAcross, yawed);

  // After Pitch(90), a horizontal drag turns about the viewer's Y axis: (1, 0, 0) is
  // left alone by the pitch, then goes to (0, 0, -1).
  X3Quaternion q;
  q.Pitch(90);
  X3Core::X3RotateByMouse(q, 0, 90);
  const auto image = ImageOfX(q);
  EXPECT_NEAR(image.x, 0, 1e-12);
  EXPECT_NEAR(image.y, 0, 1e-12);
  EXPECT_NEAR(image.z, -1, 1e-12);

  // A diagonal drag: the turn about the viewer's X axis comes last, q = Rx(ax) * Ry(ay) * q
  // (the other order would give Z = -0.5).
  X3Quaternion diagonal;
  X3Core::X3RotateByMouse(diagonal, 90, 90);
  ExpectSameQuaternion(diagonal, X3Quaternion(0.5, 0.5, 0.5, 0.5));

  // No movement only normalises.
  X3Quaternion longer(2, 0, 0, 0);
  X3Core::X3RotateByMouse(longer, 0, 0);
  ExpectSameQuaternion(longer, X3Quaternion());
}
