#include "view3d/View3DCore.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "math3d/ValeursMinMax.h"
#include "math3d/X3Light.h"
#include "platform/CurrentGL.h"
#include "sheet/CCellule.h"
#include "sheet/CTableau.h"
#include "view3d/X3Core.h"
#include "view3d/X3Surface.h"

namespace {

constexpr double kFieldOfView = 60;
constexpr double kNearPlane = 1;
constexpr double kFarPlane = 1000000;
// Half the field of view, with pi taken as 3.141592654.
constexpr double kHalfFieldOfView = 0.5235987756666667;
constexpr double kButtonStep = 0.1;
constexpr double kWheelStep = 0.01;
constexpr double kButtonTurn = 10;
constexpr double kFirstPitch = 20;
// The far plane is set a little beyond the farthest point the scene can reach, so that
// rounding in single precision does not clip it.
constexpr double kDepthMargin = 1.01;

// A double as OpenGL receives it in single precision; 0 for what would not be finite there
// (an infinite or NaN bound, or one beyond the float range).
float FiniteFloat(double value)
{
  if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) return 0.0F;
  return static_cast<float>(value);
}

// The surface's size as the perspective set-up reads it.
class SurfaceSize final : public X3Core::X3Surface
{
public:
  SurfaceSize(int width, int height) : width_(width), height_(height) {}
  int Width() const override { return width_; }
  int Height() const override { return height_; }

private:
  int width_;
  int height_;
};

// Pixel counts beyond what a surface can have are brought within OpenGL's int range.
int ClampedPixels(std::int64_t pixels)
{
  return static_cast<int>(std::clamp<std::int64_t>(pixels, 0, std::numeric_limits<int>::max()));
}

} // namespace

View3DCore::View3DCore()
{
  Rotation.Pitch(kFirstPitch);
}

void View3DCore::SetAltKeyQuery(std::function<bool()> query)
{
  altKeyHeld_ = std::move(query);
}

void View3DCore::SetRenderRequest(std::function<void()> request)
{
  requestRender_ = std::move(request);
}

void View3DCore::Surface_Open()
{
  X3Core::X3InitState();
  // Given while the model-view matrix is the identity: the light stays with the viewer.
  X3Core::X3LoadLight(glc::LIGHT0, X3Core::X3Light(0, 0, 1));
}

void View3DCore::Surface_Resized(std::int64_t width, std::int64_t height)
{
  if (width <= 0 || height <= 0) return;
  surfaceWidth_ = ClampedPixels(width);
  surfaceHeight_ = ClampedPixels(height);
  farPlane_ = kFarPlane;
  X3Core::X3SetPerspective(SurfaceSize(surfaceWidth_, surfaceHeight_), kFieldOfView, kNearPlane, kFarPlane);
  // The model-view matrix is back at the identity: pans and zooms are gone, the rotation stays.
  panZoom_ = ViewTranslation{};
}

bool View3DCore::Surface_Render()
{
  GLLayer& gl = GL();
  // Steps are finite, but enough of them add up beyond single precision.
  const ViewTranslation pan{FiniteFloat(panZoom_.x), FiniteFloat(panZoom_.y), FiniteFloat(panZoom_.z)};
  ViewTranslation camera;
  if (oTableau != nullptr) {
    oTableau->ScanMinMax();
    camera = CameraPlacement(oTableau->Xmini, oTableau->Xmaxi, oTableau->Ymini, oTableau->Ymaxi);
    KeepSceneBeforeFarPlane(static_cast<double>(pan.z) + static_cast<double>(camera.z));
  }
  gl.glClearColor(1, 1, 1, 1);
  gl.glClear(glc::COLOR_BUFFER_BIT | glc::DEPTH_BUFFER_BIT);
  gl.glPushMatrix();
  if (oTableau != nullptr) {
    if (pan.x != 0 || pan.y != 0 || pan.z != 0) gl.glTranslatef(pan.x, pan.y, pan.z);
    gl.glTranslatef(camera.x, camera.y, camera.z);
    RenderTableau();
  }
  gl.glPopMatrix();
  return false;
}

void View3DCore::KeepSceneBeforeFarPlane(double originZ)
{
  // The scene turns about the origin, which lies at -originZ in front of the viewer, and
  // no point of it is farther from the origin than its shapes reach, however they are
  // turned. The bounds would not do: a turned box's corners stand out of its cube.
  const double farthest = (oTableau->SceneReach - originZ) * kDepthMargin;
  // Within the usual far plane the usual planes serve; beyond it both planes move out
  // together, keeping their ratio and so the depth buffer's precision across the scene.
  const double farPlane = std::isfinite(farthest) && farthest > kFarPlane ? farthest : kFarPlane;
  if (farPlane == farPlane_ || surfaceWidth_ == 0) return;
  farPlane_ = farPlane;
  // The model-view matrix is the identity between renders: setting it again loses nothing.
  X3Core::X3SetPerspective(SurfaceSize(surfaceWidth_, surfaceHeight_), kFieldOfView,
                           farPlane / (kFarPlane / kNearPlane), farPlane);
}

void View3DCore::RenderTableau()
{
  if (oTableau == nullptr) return;
  GLLayer& gl = GL();
  gl.glPushMatrix();
  X3Core::X3ApplyRotation(Rotation);
  // Row-major, like a walk over every slot, but only stored cells are visited: an empty
  // sheet costs nothing however large it is.
  const CTableau& sheet = *oTableau;
  sheet.Data.ForEachCell(
      [&sheet](std::int64_t row, std::int64_t column, const std::shared_ptr<CCellule>& cell) {
        // A shape the view cannot draw is left out, as it is of the camera's fit; text and
        // number cells draw nothing anyway.
        ValeursMinMax own;
        if (row <= sheet.NbRangees && column <= sheet.NbColonnes && cell->DrawableBounds(own))
          cell->Draw3D(sheet.AffContour, sheet.AffSurface);
      });
  gl.glPopMatrix();
}

ViewTranslation View3DCore::CameraPlacement(double xMin, double xMax, double yMin, double yMax)
{
  const double cx = -(xMin + xMax) / 2;
  const double cy = -(yMin + yMax) / 2;
  const double xExtent = xMax - xMin;
  const double yExtent = yMax - yMin;
  // The larger extent, so that a scene flat along one axis is not seen from inside.
  const double extent = yExtent > xExtent ? yExtent : xExtent;
  const double d = -extent / std::tan(kHalfFieldOfView);
  return ViewTranslation{FiniteFloat(cx), FiniteFloat(cy), FiniteFloat(d)};
}

View3DCore::Extents View3DCore::SceneExtents() const
{
  if (oTableau == nullptr) return Extents{};
  const CTableau& sheet = *oTableau;
  return Extents{sheet.Xmaxi - sheet.Xmini, sheet.Ymaxi - sheet.Ymini, sheet.Zmaxi - sheet.Zmini};
}

void View3DCore::Translate(double x, double y, double z)
{
  // Added in single precision, as OpenGL adds a translation to its own matrix.
  panZoom_.x += FiniteFloat(x);
  panZoom_.y += FiniteFloat(y);
  panZoom_.z += FiniteFloat(z);
}

void View3DCore::RequestRender()
{
  if (requestRender_) requestRender_();
}

void View3DCore::gauche_Action()
{
  Translate(-kButtonStep * SceneExtents().x, 0, 0);
  RequestRender();
}

void View3DCore::droite_Action()
{
  Translate(kButtonStep * SceneExtents().x, 0, 0);
  RequestRender();
}

void View3DCore::haut_Action()
{
  Translate(0, kButtonStep * SceneExtents().y, 0);
  RequestRender();
}

void View3DCore::bas_Action()
{
  Translate(0, -kButtonStep * SceneExtents().y, 0);
  RequestRender();
}

void View3DCore::loupeplus_Action()
{
  Translate(0, 0, kButtonStep * SceneExtents().z);
  RequestRender();
}

void View3DCore::loupemoins_Action()
{
  Translate(0, 0, -kButtonStep * SceneExtents().z);
  RequestRender();
}

void View3DCore::RotXmoins_Action()
{
  Rotation.Pitch(-kButtonTurn);
  RequestRender();
}

void View3DCore::rotXplus_Action()
{
  Rotation.Pitch(kButtonTurn);
  RequestRender();
}

void View3DCore::rotYmoins_Action()
{
  Rotation.Yaw(-kButtonTurn);
  RequestRender();
}

void View3DCore::rotYplus_Action()
{
  Rotation.Yaw(kButtonTurn);
  RequestRender();
}

bool View3DCore::Surface_MouseDown(std::int64_t x, std::int64_t y)
{
  MousePrevX = x;
  MousePrevY = y;
  return true;
}

void View3DCore::Surface_MouseDrag(std::int64_t x, std::int64_t y)
{
  const double dy = static_cast<double>(y) - static_cast<double>(MousePrevY);
  const double dx = static_cast<double>(x) - static_cast<double>(MousePrevX);
  X3Core::X3RotateByMouse(Rotation, dy, dx);
  RequestRender();
  MousePrevX = x;
  MousePrevY = y;
}

bool View3DCore::Surface_MouseWheel(std::int64_t, std::int64_t, std::int64_t deltaX, std::int64_t deltaY)
{
  const bool zoom = altKeyHeld_ && altKeyHeld_();
  const Extents extents = SceneExtents();
  if (zoom) {
    Translate(0, 0, -kWheelStep * static_cast<double>(deltaY) * extents.z);
  } else {
    Translate(-kWheelStep * static_cast<double>(deltaX) * extents.x,
              kWheelStep * static_cast<double>(deltaY) * extents.y, 0);
  }
  RequestRender();
  return false;
}
