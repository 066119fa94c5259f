/*
 * Tests RecordingGL, which keeps each GL call as a GLCall holding its name and arguments, each
 * argument in the type of the parameter it came through, and renders every call as one line of C.
 * The tests read the record back in three ways: as lines, as one joined text, and as typed calls
 * that can be counted or filtered by name. The last test covers GL() and ScopedGLLayer: a layer
 * sends GL() calls to a recorder for as long as it is in scope.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "doubles/RecordingGL.h"
#include "platform/CurrentGL.h"

// The expected lines below show the format. Floats gain an "f" suffix. Doubles print in full, so
// 439.0 / 374.0 gives 1.1737967914438503. Enums print as GL_ names, and bools print as GL_TRUE.
TEST(RecordingGL, WritesEachCallAsOneLineOfC)
{
  RecordingGL gl;
  gl.glClearColor(1, 1, 1, 1);
  gl.glClear(glc::COLOR_BUFFER_BIT | glc::DEPTH_BUFFER_BIT);
  gl.glViewport(0, 0, 439, 374);
  gl.gluPerspective(60, 439.0 / 374.0, 1, 1000000);
  gl.glMatrixMode(glc::MODELVIEW);
  gl.glEnable(glc::DEPTH_TEST);
  gl.glDepthMask(true);
  gl.glBlendFunc(glc::SRC_ALPHA, glc::ONE_MINUS_SRC_ALPHA);
  gl.glEnable(glc::POLYGON_OFFSET_FILL);
  gl.glPolygonOffset(1, 0.5f);
  // The four light values are flattened into the call's arguments after its two enums.
  gl.glLightfv(glc::LIGHT0, glc::POSITION, {0, 0, 1, 0});
  gl.glPushMatrix();
  gl.glTranslatef(3, 0.5f, -10.392304f);
  gl.glRotated(120, 0.5773502691896258, 0.5773502691896258, 0.5773502691896258);
  gl.glColor4d(0.98, 0.97, 0.72, 1);
  gl.glBegin(glc::QUADS);
  gl.glNormal3d(0, 0, 1);
  gl.glVertex3f(1, -5, 2.5f);
  // The sign of -0.0f survives as "-0f", and 1e-7f prints in exponent form as "1e-07f".
  gl.glVertex3f(0.1f, -0.0f, 1e-7f);
  gl.glVertex3d(0.1, 1e21, -2);
  gl.glEnd();
  gl.glPointSize(4);
  gl.glCullFace(glc::BACK);
  gl.glPopMatrix();

  const std::vector<std::string> expected = {
      "glClearColor(1f, 1f, 1f, 1f)",
      "glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT)",
      "glViewport(0, 0, 439, 374)",
      "gluPerspective(60, 1.1737967914438503, 1, 1000000)",
      "glMatrixMode(GL_MODELVIEW)",
      "glEnable(GL_DEPTH_TEST)",
      "glDepthMask(GL_TRUE)",
      "glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA)",
      "glEnable(GL_POLYGON_OFFSET_FILL)",
      "glPolygonOffset(1f, 0.5f)",
      "glLightfv(GL_LIGHT0, GL_POSITION, 0f, 0f, 1f, 0f)",
      "glPushMatrix()",
      "glTranslatef(3f, 0.5f, -10.392304f)",
      "glRotated(120, 0.5773502691896258, 0.5773502691896258, 0.5773502691896258)",
      "glColor4d(0.98, 0.97, 0.72, 1)",
      "glBegin(GL_QUADS)",
      "glNormal3d(0, 0, 1)",
      "glVertex3f(1f, -5f, 2.5f)",
      "glVertex3f(0.1f, -0f, 1e-07f)",
      "glVertex3d(0.1, 1e+21, -2)",
      "glEnd()",
      "glPointSize(4f)",
      "glCullFace(GL_BACK)",
      "glPopMatrix()",
  };
  EXPECT_EQ(gl.Lines(), expected);
  // Text() joins the lines with newlines: the first line is 28 characters, so characters 29 and 30
  // are the newline and the "g" of glClear.
  EXPECT_EQ(gl.Text().substr(0, 30), "glClearColor(1f, 1f, 1f, 1f)\ng");
}

TEST(RecordingGL, ValuesOutsideTheKnownSetStayReadable)
{
  RecordingGL gl;
  // 0x0BD0 matches no known name, so it prints as unpadded lowercase hex.
  gl.glEnable(0x0BD0);
  // Known bits keep their names, and the bits left over follow as hex.
  gl.glClear(glc::COLOR_BUFFER_BIT | 0x400);
  gl.glClear(0);
  gl.glNormal3d(std::numeric_limits<double>::quiet_NaN(), 0, -std::numeric_limits<double>::infinity());
  // Infinity prints without the "f" suffix, while the float zeros still get theirs.
  gl.glVertex3f(std::numeric_limits<float>::infinity(), 0, 0);
  const std::vector<std::string> expected = {
      "glEnable(0xbd0)",
      "glClear(GL_COLOR_BUFFER_BIT | 0x400)",
      "glClear(0x0)",
      "glNormal3d(nan, 0, -inf)",
      "glVertex3f(inf, 0f, 0f)",
  };
  EXPECT_EQ(gl.Lines(), expected);
}

TEST(RecordingGL, KeepsArgumentsWithTheirOwnTypes)
{
  RecordingGL gl;
  // Each argument is stored as the variant alternative matching the overload, so 0.1f stays a
  // float.
  gl.glVertex3f(0.1f, 2, 3);
  gl.glVertex3d(0.1, 2, 3);
  gl.glLightfv(glc::LIGHT0, glc::DIFFUSE, {1, 0.5f, 0.25f, 1});
  gl.glVertex3f(4, 5, 6);

  ASSERT_EQ(gl.Calls().size(), 4u);
  const GLCall& single = gl.Calls()[0];
  ASSERT_TRUE(std::holds_alternative<float>(single.args[0]));
  EXPECT_EQ(std::get<float>(single.args[0]), 0.1f);
  const GLCall& twice = gl.Calls()[1];
  ASSERT_TRUE(std::holds_alternative<double>(twice.args[0]));
  EXPECT_EQ(std::get<double>(twice.args[0]), 0.1);
  EXPECT_NE(single.Number(0), twice.Number(0)); // 0.1f is not 0.1

  const GLCall& light = gl.Calls()[2];
  ASSERT_EQ(light.args.size(), 6u);
  EXPECT_EQ(std::get<GLEnumArg>(light.args[0]).value, glc::LIGHT0);
  EXPECT_EQ(std::get<GLEnumArg>(light.args[1]).value, glc::DIFFUSE);
  // Index 3 is the second light value, because indexes 0 and 1 hold the two enums.
  EXPECT_EQ(std::get<float>(light.args[3]), 0.5f);

  EXPECT_EQ(gl.Count("glVertex3f"), 2u);
  EXPECT_EQ(gl.Count("glVertex3d"), 1u);
  EXPECT_EQ(gl.Count("glBegin"), 0u);
  ASSERT_EQ(gl.CallsNamed("glVertex3f").size(), 2u);
  // The second glVertex3f call is (4, 5, 6), so argument 2 is 6.
  EXPECT_EQ(gl.CallsNamed("glVertex3f")[1].Number(2), 6.0);
}

TEST(CurrentGL, ScopedLayersNestAndFallBackToNothing)
{
  RecordingGL outer;
  RecordingGL inner;
  // With no layer in scope, GL() takes the call and records it nowhere.
  GL().glBegin(glc::POINTS); // no layer: swallowed
  {
    ScopedGLLayer useOuter(outer);
    GL().glEnd();
    {
      ScopedGLLayer useInner(inner);
      GL().glPushMatrix();
    }
    // Once the inner layer's scope ends, GL() goes back to the outer recorder.
    GL().glPopMatrix();
  }
  GL().glLoadIdentity();
  EXPECT_EQ(outer.Lines(), (std::vector<std::string>{"glEnd()", "glPopMatrix()"}));
  EXPECT_EQ(inner.Lines(), (std::vector<std::string>{"glPushMatrix()"}));
}
