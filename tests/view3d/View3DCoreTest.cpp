#include "view3d/View3DCore.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "SimulatedView.h"
#include "doubles/GLSimulator.h"
#include "doubles/RecordingGL.h"
#include "math3d/ValeursMinMax.h"
#include "platform/CurrentGL.h"
#include "sheet/CTableau.h"
#include "view3d/X3Core.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A shape as the view sees it: its centre's X as its one value, a box about it for the
// scene's bounds and reach, and one primitive to draw there.
class SceneCell : public CCellule
{
public:
  SceneCell(glc::Enum primitive, double halfX, double halfY, double halfZ, double centreX = 0)
      : primitive_(primitive)
  {
    SetType(TypeCellule::Cube);
    NbVal = 1;
    SetValNum(centreX, 0);
    half_ = {halfX, halfY, halfZ};
    bCalcul = true;
  }

  void ScanMinMax(ValeursMinMax& bounds) override
  {
    const double x = GetValNum(0);
    bounds.xMin = std::min(bounds.xMin, x - half_[0]);
    bounds.xMax = std::max(bounds.xMax, x + half_[0]);
    bounds.yMin = std::min(bounds.yMin, -half_[1]);
    bounds.yMax = std::max(bounds.yMax, half_[1]);
    bounds.zMin = std::min(bounds.zMin, -half_[2]);
    bounds.zMax = std::max(bounds.zMax, half_[2]);
  }

  double Reach() const override { return std::fabs(GetValNum(0)) + std::hypot(half_[0], half_[1], half_[2]); }

  void Draw3D(std::int64_t outlines, std::int64_t faces) override
  {
    GL().glBegin(primitive_);
    GL().glVertex3d(GetValNum(0) + static_cast<double>(outlines), static_cast<double>(faces), 0);
    GL().glEnd();
  }

private:
  glc::Enum primitive_;
  std::array<double, 3> half_{};
};

// A box centred on the origin, drawn as quads.
std::shared_ptr<CCellule> CalculatedBox(double length = 10, double width = 7, double thickness = 4)
{
  return std::make_shared<SceneCell>(glc::QUADS, length / 2, width / 2, thickness / 2);
}

std::shared_ptr<CCellule> Point(double x = 0)
{
  return std::make_shared<SceneCell>(glc::POINTS, 0, 0, 0, x);
}

std::shared_ptr<CTableau> NewSheet()
{
  auto sheet = std::make_shared<CTableau>();
  sheet->InitTableau(200, 50, 20, 80);
  return sheet;
}

void SetBounds(CTableau& sheet, double xMin, double xMax, double yMin, double yMax, double zMin, double zMax)
{
  sheet.Xmini = xMin;
  sheet.Xmaxi = xMax;
  sheet.Ymini = yMin;
  sheet.Ymaxi = yMax;
  sheet.Zmini = zMin;
  sheet.Zmaxi = zMax;
}

void ExpectSameRotation(const X3Core::X3Quaternion& actual, const X3Core::X3Quaternion& expected)
{
  EXPECT_NEAR(actual.W, expected.W, 1e-12);
  EXPECT_NEAR(actual.X, expected.X, 1e-12);
  EXPECT_NEAR(actual.Y, expected.Y, 1e-12);
  EXPECT_NEAR(actual.Z, expected.Z, 1e-12);
}

void ExpectPanZoom(const View3DCore& view, const ViewTranslation& expected)
{
  EXPECT_EQ(view.PanZoom().x, expected.x);
  EXPECT_EQ(view.PanZoom().y, expected.y);
  EXPECT_EQ(view.PanZoom().z, expected.z);
}

// Which way a rotation sends a vector (the rotation of column vectors of a unit quaternion).
std::array<double, 3> Rotate(const X3Core::X3Quaternion& q, double x, double y, double z)
{
  const double w = q.W, a = q.X, b = q.Y, c = q.Z;
  return {(1 - 2 * (b * b + c * c)) * x + 2 * (a * b - w * c) * y + 2 * (a * c + w * b) * z,
          2 * (a * b + w * c) * x + (1 - 2 * (a * a + c * c)) * y + 2 * (b * c - w * a) * z,
          2 * (a * c - w * b) * x + 2 * (b * c + w * a) * y + (1 - 2 * (a * a + b * b)) * z};
}

class View3DCoreTest : public testing::Test
{
protected:
  View3DCoreTest()
  {
    core.SetRenderRequest([this] { ++renders; });
    core.SetAltKeyQuery([this] { return altHeld; });
  }

  // What one render sends, as text lines.
  std::vector<std::string> RecordRender()
  {
    RecordingGL gl;
    ScopedGLLayer current(gl);
    EXPECT_FALSE(core.Surface_Render());
    return gl.Lines();
  }

  View3DCore core;
  int renders = 0;
  bool altHeld = false;
};

TEST_F(View3DCoreTest, StartsTurnedTwentyDegreesAboutX)
{
  X3Core::X3Quaternion expected;
  expected.Pitch(20);
  ExpectSameRotation(core.Rotation, expected);
}

// Each pan and zoom button steps by a tenth of the extent the sheet's last scan found,
// without scanning again, and asks for one render.
TEST_F(View3DCoreTest, PanAndZoomButtonsStepByATenthOfTheLastBounds)
{
  struct Case
  {
    const char* button;
    void (View3DCore::*action)();
    ViewTranslation expected;
  };
  const Case cases[] = {
      {"gauche", &View3DCore::gauche_Action, {static_cast<float>(-0.1 * 6), 0, 0}},
      {"droite", &View3DCore::droite_Action, {static_cast<float>(0.1 * 6), 0, 0}},
      {"haut", &View3DCore::haut_Action, {0, static_cast<float>(0.1 * 2), 0}},
      {"bas", &View3DCore::bas_Action, {0, static_cast<float>(-0.1 * 2), 0}},
      {"loupeplus", &View3DCore::loupeplus_Action, {0, 0, static_cast<float>(0.1 * 4)}},
      {"loupemoins", &View3DCore::loupemoins_Action, {0, 0, static_cast<float>(-0.1 * 4)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    View3DCore view;
    int requests = 0;
    view.SetRenderRequest([&requests] { ++requests; });
    view.oTableau = NewSheet();
    // A shape whose bounds differ from the last scan's: the buttons must not scan again.
    view.oTableau->Data.Store(1, 1, CalculatedBox(100, 100, 100));
    SetBounds(*view.oTableau, -6, 0, -0.5, 1.5, -1, 3);
    const X3Core::X3Quaternion before = view.Rotation;
    RecordingGL gl;
    {
      ScopedGLLayer current(gl);
      (view.*c.action)();
    }
    ExpectPanZoom(view, c.expected);
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(gl.Calls().empty()) << "no OpenGL call outside a render";
    ExpectSameRotation(view.Rotation, before);
    EXPECT_EQ(view.oTableau->Xmaxi, 0) << "bounds are not scanned again";
  }
}

TEST_F(View3DCoreTest, OppositeButtonsCancelOut)
{
  core.oTableau = NewSheet();
  SetBounds(*core.oTableau, -6, 0, -1, 0, 0, 1);
  core.gauche_Action();
  core.droite_Action();
  core.haut_Action();
  core.bas_Action();
  core.loupeplus_Action();
  core.loupemoins_Action();
  EXPECT_NEAR(core.PanZoom().x, 0, 1e-6);
  EXPECT_NEAR(core.PanZoom().y, 0, 1e-6);
  EXPECT_NEAR(core.PanZoom().z, 0, 1e-6);
}

// The rotation buttons turn about the scene's own axes by 10 degrees.
TEST_F(View3DCoreTest, RotationButtonsTurnTenDegreesAboutTheScenesAxes)
{
  struct Case
  {
    const char* button;
    void (View3DCore::*action)();
    bool pitch;
    double degrees;
  };
  const Case cases[] = {
      {"RotXmoins", &View3DCore::RotXmoins_Action, true, -10},
      {"rotXplus", &View3DCore::rotXplus_Action, true, 10},
      {"rotYmoins", &View3DCore::rotYmoins_Action, false, -10},
      {"rotYplus", &View3DCore::rotYplus_Action, false, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    View3DCore view;
    int requests = 0;
    view.SetRenderRequest([&requests] { ++requests; });
    X3Core::X3Quaternion expected = view.Rotation;
    if (c.pitch) {
      expected.Pitch(c.degrees);
    } else {
      expected.Yaw(c.degrees);
    }
    (view.*c.action)();
    ExpectSameRotation(view.Rotation, expected);
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(view.PanZoom().x, 0);
    EXPECT_EQ(view.PanZoom().z, 0);
  }
  const X3Core::X3Quaternion before = core.Rotation;
  core.rotXplus_Action();
  core.RotXmoins_Action();
  ExpectSameRotation(core.Rotation, before);
}

// A drag passes (vertical, horizontal) movement: sideways turns about the screen's vertical
// axis, downwards about its horizontal axis, one degree a pixel.
TEST_F(View3DCoreTest, DragTurnsAboutTheScreensAxesOneDegreeAPixel)
{
  core.Rotation = X3Core::X3Quaternion();
  EXPECT_TRUE(core.Surface_MouseDown(100, 100));
  EXPECT_EQ(renders, 0) << "a press only records the position";

  core.Surface_MouseDrag(190, 100);
  EXPECT_EQ(renders, 1);
  // 90 degrees about the vertical axis: X goes to -Z.
  std::array<double, 3> x = Rotate(core.Rotation, 1, 0, 0);
  EXPECT_NEAR(x[0], 0, 1e-12);
  EXPECT_NEAR(x[2], -1, 1e-12);
  EXPECT_EQ(core.MousePrevX, 190);
  EXPECT_EQ(core.MousePrevY, 100);

  core.Rotation = X3Core::X3Quaternion();
  core.Surface_MouseDrag(190, 190);
  // 90 degrees about the horizontal axis: Y goes to Z.
  std::array<double, 3> y = Rotate(core.Rotation, 0, 1, 0);
  EXPECT_NEAR(y[1], 0, 1e-12);
  EXPECT_NEAR(y[2], 1, 1e-12);

  // From any rotation, the turn is about the viewer's axes: applied on the left.
  X3Core::X3Quaternion q;
  q.Pitch(33);
  q.Yaw(-12);
  core.Rotation = q;
  core.Surface_MouseDown(0, 0);
  core.Surface_MouseDrag(10, 5);
  X3Core::X3Quaternion expected = q;
  X3Core::X3RotateByMouse(expected, 5, 10);
  ExpectSameRotation(core.Rotation, expected);
}

TEST_F(View3DCoreTest, DragWithoutMovementRendersAndKeepsTheRotation)
{
  const X3Core::X3Quaternion before = core.Rotation;
  core.Surface_MouseDown(40, 50);
  core.Surface_MouseDrag(40, 50);
  ExpectSameRotation(core.Rotation, before);
  EXPECT_EQ(renders, 1);
}

// One notch down (deltaY = 1) moves the scene up by 1% of its Y extent; with Alt it moves
// the scene away by 1% of its Z extent and the horizontal delta plays no part.
TEST_F(View3DCoreTest, WheelPansOrZoomsWithAlt)
{
  struct Case
  {
    bool alt;
    std::int64_t deltaX;
    std::int64_t deltaY;
    ViewTranslation expected;
  };
  const Case cases[] = {
      {false, 0, 1, {0, static_cast<float>(0.01 * 1 * 2), 0}},
      {false, 0, -3, {0, static_cast<float>(0.01 * -3 * 2), 0}},
      {false, 1, 0, {static_cast<float>(-0.01 * 1 * 6), 0, 0}},
      {false, -2, 1, {static_cast<float>(-0.01 * -2 * 6), static_cast<float>(0.01 * 1 * 2), 0}},
      {true, 0, 1, {0, 0, static_cast<float>(-0.01 * 1 * 4)}},
      {true, 5, -2, {0, 0, static_cast<float>(-0.01 * -2 * 4)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "alt " << c.alt << " dx " << c.deltaX << " dy " << c.deltaY);
    View3DCore view;
    int requests = 0;
    view.SetRenderRequest([&requests] { ++requests; });
    view.SetAltKeyQuery([&c] { return c.alt; });
    view.oTableau = NewSheet();
    SetBounds(*view.oTableau, -6, 0, -0.5, 1.5, -1, 3);
    EXPECT_FALSE(view.Surface_MouseWheel(12, 34, c.deltaX, c.deltaY));
    ExpectPanZoom(view, c.expected);
    EXPECT_EQ(requests, 1);
  }
}

TEST_F(View3DCoreTest, ResizeForgetsPansAndZoomsAndKeepsTheRotation)
{
  core.oTableau = NewSheet();
  SetBounds(*core.oTableau, -6, 0, -1, 0, 0, 1);
  core.haut_Action();
  core.loupeplus_Action();
  core.rotYplus_Action();
  const X3Core::X3Quaternion turned = core.Rotation;

  RecordingGL gl;
  {
    ScopedGLLayer current(gl);
    core.Surface_Resized(439, 374);
  }
  EXPECT_EQ(core.PanZoom().y, 0);
  EXPECT_EQ(core.PanZoom().z, 0);
  ExpectSameRotation(core.Rotation, turned);
  EXPECT_EQ(gl.Text(), "glViewport(0, 0, 439, 374)\n"
                       "glMatrixMode(GL_PROJECTION)\n"
                       "glLoadIdentity()\n"
                       "gluPerspective(60, 1.1737967914438503, 1, 1000000)\n"
                       "glMatrixMode(GL_MODELVIEW)\n"
                       "glLoadIdentity()\n");
}

// A surface without area has no aspect ratio to give the perspective.
TEST_F(View3DCoreTest, EmptySurfaceResizeIsSkipped)
{
  core.oTableau = NewSheet();
  SetBounds(*core.oTableau, -6, 0, -1, 0, 0, 1);
  core.gauche_Action();
  const std::int64_t sizes[][2] = {{439, 0}, {0, 374}, {-5, 374}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(testing::Message() << size[0] << " x " << size[1]);
    RecordingGL gl;
    {
      ScopedGLLayer current(gl);
      core.Surface_Resized(size[0], size[1]);
    }
    EXPECT_TRUE(gl.Calls().empty());
    EXPECT_NE(core.PanZoom().x, 0) << "pans survive a resize that did not happen";
  }
}

// The centre of the X and Y range goes on the line of sight; the larger extent sets the
// distance.
TEST(View3DCameraTest, PlacesTheSceneFromItsXAndYBounds)
{
  struct Case
  {
    const char* scene;
    double xMin, xMax, yMin, yMax;
    ViewTranslation expected;
  };
  const Case cases[] = {
      {"box (-6, -1, 0) to (0, 0, 1)", -6, 0, -1, 0, {3, 0.5F, static_cast<float>(-6 / 0.5773502692807828)}},
      {"taller than wide", 0, 1, -4, 0, {-0.5F, 2, static_cast<float>(-4 / 0.5773502692807828)}},
      {"empty sheet", 0, 0, 0, 0, {0, 0, 0}},
      {"infinite X", -kInf, 0, -1, 0, {0, 0.5F, 0}},
      {"not a number", kNaN, 0, -1, 0, {0, 0.5F, 0}},
      {"beyond single precision", -1e300, 0, -1, 0, {0, 0.5F, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    const ViewTranslation camera = View3DCore::CameraPlacement(c.xMin, c.xMax, c.yMin, c.yMax);
    EXPECT_EQ(camera.x, c.expected.x);
    EXPECT_EQ(camera.y, c.expected.y);
    EXPECT_EQ(camera.z, c.expected.z);
  }
  EXPECT_NEAR(View3DCore::CameraPlacement(-6, 0, -1, 0).z, -10.392, 0.001);
}

TEST_F(View3DCoreTest, OpeningSetsTheStateAndLoadsTheLightOnce)
{
  RecordingGL gl;
  {
    ScopedGLLayer current(gl);
    core.Surface_Open();
  }
  EXPECT_EQ(gl.Text(), "glEnable(GL_DEPTH_TEST)\n"
                       "glDepthMask(GL_TRUE)\n"
                       "glCullFace(GL_BACK)\n"
                       "glEnable(GL_CULL_FACE)\n"
                       "glEnable(GL_LIGHTING)\n"
                       "glEnable(GL_COLOR_MATERIAL)\n"
                       "glEnable(GL_BLEND)\n"
                       "glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA)\n"
                       "glEnable(GL_TEXTURE_2D)\n"
                       "glEnable(GL_POLYGON_OFFSET_FILL)\n"
                       "glPolygonOffset(1f, 1f)\n"
                       "glLightfv(GL_LIGHT0, GL_POSITION, 0f, 0f, 1f, 0f)\n"
                       "glLightfv(GL_LIGHT0, GL_AMBIENT, 0f, 0f, 0f, 1f)\n"
                       "glLightfv(GL_LIGHT0, GL_DIFFUSE, 1f, 1f, 1f, 1f)\n"
                       "glLightfv(GL_LIGHT0, GL_SPECULAR, 1f, 1f, 1f, 1f)\n"
                       "glEnable(GL_LIGHT0)\n");
}

// What a render of a sheet sends: clear, save, camera, rotation, every cell's drawing with
// the outline option first, restore. No light, no other state.
TEST_F(View3DCoreTest, RenderOfASheetPlacesTheCameraAndDrawsEveryCell)
{
  core.oTableau = NewSheet();
  CTableau& sheet = *core.oTableau;
  auto box = CalculatedBox();
  sheet.Data.Store(3, 2, box);
  sheet.AffContour = 1;
  sheet.AffSurface = 0;

  RecordingGL expectedBox;
  {
    ScopedGLLayer current(expectedBox);
    box->Draw3D(1, 0);
  }
  RecordingGL rotation;
  {
    ScopedGLLayer current(rotation);
    X3Core::X3ApplyRotation(core.Rotation);
  }

  std::vector<std::string> expected = {"glClearColor(1f, 1f, 1f, 1f)",
                                       "glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT)", "glPushMatrix()",
                                       "glTranslatef(-0f, -0f, -17.320509f)", "glPushMatrix()"};
  for (const std::string& line : rotation.Lines())
    expected.push_back(line);
  for (const std::string& line : expectedBox.Lines())
    expected.push_back(line);
  expected.push_back("glPopMatrix()");
  expected.push_back("glPopMatrix()");

  EXPECT_EQ(RecordRender(), expected);
  EXPECT_EQ(sheet.Xmini, -5) << "the render scans the bounds";
  EXPECT_EQ(sheet.Xmaxi, 5);
}

TEST_F(View3DCoreTest, RenderDrawsTheCellsRowByRow)
{
  core.oTableau = NewSheet();
  CTableau& sheet = *core.oTableau;
  auto point = Point();
  auto box = CalculatedBox();
  sheet.Data.Store(2, 1, point);
  sheet.Data.Store(1, 2, box);
  const std::vector<std::string> lines = RecordRender();
  const auto firstBegin = std::find_if(lines.begin(), lines.end(),
                                       [](const std::string& line) { return line.rfind("glBegin", 0) == 0; });
  ASSERT_NE(firstBegin, lines.end());
  EXPECT_EQ(*firstBegin, "glBegin(GL_QUADS)") << "the box in row 1 draws before the point in row 2";
  EXPECT_EQ(lines[lines.size() - 3], "glEnd()") << "the point draws last";
}

TEST_F(View3DCoreTest, PansAndZoomsGoOnRightAfterTheRendersSave)
{
  core.oTableau = NewSheet();
  SetBounds(*core.oTableau, -6, 0, -1, 0, 0, 1);
  core.haut_Action();
  core.gauche_Action();
  const std::vector<std::string> lines = RecordRender();
  ASSERT_GE(lines.size(), 5U);
  EXPECT_EQ(lines[2], "glPushMatrix()");
  EXPECT_EQ(lines[3], "glTranslatef(-0.6f, 0.1f, 0f)");
  EXPECT_EQ(lines[4], "glTranslatef(-0f, -0f, -0f)") << "then the camera of the empty sheet just scanned";
}

bool InsideTheView(const GLSimulator::Vertex& v)
{
  const auto& [x, y, z, w] = v.clip;
  return w > 0 && std::fabs(x) <= w && std::fabs(y) <= w && std::fabs(z) <= w;
}

std::vector<double> BoundsOf(const CTableau& sheet)
{
  return {sheet.Xmini, sheet.Xmaxi, sheet.Ymini, sheet.Ymaxi, sheet.Zmini, sheet.Zmaxi};
}

// A shape holding a number the drawing cannot take is left out of the camera's fit and of
// the drawing: the view sends exactly what it sends without it.
TEST(View3DRangeTest, AShapeTheViewCannotPlaceLeavesTheOthersAsTheyWere)
{
  struct Case
  {
    const char* shape;
    std::shared_ptr<CCellule> cell;
  };
  const Case cases[] = {
      {"point at infinity", Point(kInf)},
      {"point at minus infinity", Point(-kInf)},
      {"point at 1e88", Point(1e88)},
      {"point at NaN", Point(kNaN)},
      {"point just beyond the drawing range", Point(ValeursMinMax::kDrawingRange * 1.01)},
      {"box of infinite length", CalculatedBox(kInf)},
      {"box of length minus infinity", CalculatedBox(-kInf)},
      {"box of length 1e88", CalculatedBox(1e88)},
  };
  View3DCore alone;
  alone.oTableau = NewSheet();
  alone.oTableau->Data.Store(1, 1, CalculatedBox());
  RecordingGL expected;
  {
    ScopedGLLayer current(expected);
    alone.Surface_Resized(400, 300);
    alone.Surface_Render();
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    View3DCore view;
    view.oTableau = NewSheet();
    view.oTableau->Data.Store(1, 1, CalculatedBox());
    view.oTableau->Data.Store(1, 2, c.cell);
    RecordingGL gl;
    {
      ScopedGLLayer current(gl);
      view.Surface_Resized(400, 300);
      view.Surface_Render();
    }
    EXPECT_EQ(gl.Lines(), expected.Lines());
    EXPECT_EQ(BoundsOf(*view.oTableau), BoundsOf(*alone.oTableau));
    // The steps follow the bounds of what is drawn.
    view.droite_Action();
    EXPECT_EQ(view.PanZoom().x, static_cast<float>(0.1 * 10));
  }
}

// A shape far away but within range is fitted with the others and shows: the far plane
// moves out with the scene, which would otherwise lie beyond it (a point at 1e6 puts the
// camera 1.7e6 away).
TEST(View3DRangeTest, FarShapesWithinRangeShowWithTheOthers)
{
  const double far[] = {1e4, 1e6, -1e6, 1e12, ValeursMinMax::kDrawingRange, -ValeursMinMax::kDrawingRange};
  for (const double x : far) {
    SCOPED_TRACE(testing::Message() << "point at " << x);
    View3DCore view;
    view.oTableau = NewSheet();
    // The box drawn as its centre only: the simulator takes no quad of one vertex.
    view.oTableau->Data.Store(1, 1, std::make_shared<SceneCell>(glc::POINTS, 5, 3.5, 2));
    view.oTableau->Data.Store(2, 1, Point(x));
    const GLSimulator gl = SimulateView(view);
    ASSERT_TRUE(gl.Errors().empty()) << gl.Errors().front();
    ASSERT_EQ(gl.Primitives().size(), 2U);
    for (const GLSimulator::Primitive& primitive : gl.Primitives()) {
      SCOPED_TRACE(primitive.mode);
      ASSERT_EQ(primitive.vertices.size(), 1U);
      EXPECT_TRUE(InsideTheView(primitive.vertices[0]));
    }
    // The point on its side of the view, at the edge of the scene the camera fitted.
    const auto& clip = gl.Primitives()[1].vertices[0].clip;
    EXPECT_NEAR(clip[0] / clip[3], x > 0 ? 0.375 : -0.375, 0.01);
    EXPECT_EQ(BoundsOf(*view.oTableau)[x > 0 ? 1 : 0], x);
  }
}

// The usual planes serve every scene that fits them; a far scene moves both planes out
// once, keeping their ratio, and they come back when it has gone.
TEST(View3DRangeTest, ThePlanesMoveOutOnlyForAFarSceneAndComeBack)
{
  View3DCore view;
  view.oTableau = NewSheet();
  view.oTableau->Data.Store(1, 1, CalculatedBox());
  auto perspectives = [&view] {
    RecordingGL gl;
    ScopedGLLayer current(gl);
    view.Surface_Render();
    std::vector<std::array<double, 2>> planes;
    for (const GLCall& call : gl.CallsNamed("gluPerspective"))
      planes.push_back({call.Number(2), call.Number(3)});
    return planes;
  };
  {
    RecordingGL gl;
    ScopedGLLayer current(gl);
    view.Surface_Resized(400, 300);
  }
  EXPECT_TRUE(perspectives().empty());

  view.oTableau->Data.Store(2, 1, Point(1e6));
  const auto moved = perspectives();
  ASSERT_EQ(moved.size(), 1U);
  const double cameraDistance = (1e6 + 5) / 0.5773502692807828;
  EXPECT_GT(moved[0][1], cameraDistance + 1e6);
  EXPECT_LT(moved[0][1], 1.1 * (cameraDistance + std::hypot(1e6, 3.5, 2)));
  EXPECT_DOUBLE_EQ(moved[0][0], moved[0][1] / 1e6);
  EXPECT_TRUE(perspectives().empty()) << "the same scene keeps the planes it has";

  view.oTableau->Data.Store(2, 1, nullptr);
  EXPECT_EQ(perspectives(), (std::vector<std::array<double, 2>>{{1, 1e6}}));
  EXPECT_TRUE(perspectives().empty());
}

// Each step is finite in single precision, but enough of them add up beyond it: the
// render then leaves that component out rather than send an infinite translation.
TEST_F(View3DCoreTest, PansThatAddUpBeyondSinglePrecisionAreLeftOut)
{
  core.oTableau = NewSheet();
  SetBounds(*core.oTableau, 0, 3e38, 0, 1, 0, 1);
  for (int i = 0; i < 20; ++i)
    core.droite_Action();
  ASSERT_TRUE(std::isinf(core.PanZoom().x));
  core.haut_Action();

  const std::vector<std::string> lines = RecordRender();
  ASSERT_GE(lines.size(), 4U);
  EXPECT_EQ(lines[3], "glTranslatef(0f, 0.1f, 0f)");
}

// Without a sheet the view renders white and navigates by zero steps.
TEST_F(View3DCoreTest, WithoutASheetRendersWhiteAndStepsByZero)
{
  EXPECT_EQ(RecordRender(), (std::vector<std::string>{"glClearColor(1f, 1f, 1f, 1f)",
                                                      "glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT)",
                                                      "glPushMatrix()", "glPopMatrix()"}));
  core.gauche_Action();
  core.haut_Action();
  core.loupemoins_Action();
  core.Surface_MouseWheel(0, 0, 3, 3);
  altHeld = true;
  core.Surface_MouseWheel(0, 0, 3, 3);
  ExpectPanZoom(core, {0, 0, 0});
  EXPECT_EQ(renders, 5);

  RecordingGL gl;
  {
    ScopedGLLayer current(gl);
    core.RenderTableau();
  }
  EXPECT_TRUE(gl.Calls().empty());
}

} // namespace
