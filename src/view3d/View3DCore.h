#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "math3d/X3Quaternion.h"

class CTableau;

// A translation of the view in single precision, as OpenGL keeps its matrices.
struct ViewTranslation
{
  float x = 0;
  float y = 0;
  float z = 0;
};

// What a 3-D view window does, without the window: its rotation, the pans and zooms made
// since the surface last took its size, the mouse position of a drag, and its sheet. The
// window forwards its surface's and buttons' events here; every OpenGL call goes through
// GL() and happens inside Surface_Open, Surface_Resized or Surface_Render.
//
// Pans and zooms are translations in the viewer's frame on the outside of the model-view
// matrix. They are kept here and put on the matrix right after the render saves it, which
// gives the same picture as putting them on the matrix at once, without any OpenGL call
// between renders (when no context may be current, or another view's).
class View3DCore
{
public:
  // The first view is turned by 20 degrees about X.
  View3DCore();

  // The sheet drawn; the opener sets it once, right after the window is built.
  std::shared_ptr<CTableau> oTableau;
  // Surface position of the last press or drag step.
  std::int64_t MousePrevX = 0;
  std::int64_t MousePrevY = 0;
  X3Core::X3Quaternion Rotation;

  // Whether Alt is held at this moment (the keyboard's state, not the event's).
  void SetAltKeyQuery(std::function<bool()> query);
  // Asks the surface to render again; the surface coalesces requests into one frame.
  void SetRenderRequest(std::function<void()> request);

  // The surface's events. Width and height are the surface's size in pixels.
  void Surface_Open();
  void Surface_Resized(std::int64_t width, std::int64_t height);
  bool Surface_Render();
  // Draws every cell of the sheet, turned by the view rotation.
  void RenderTableau();

  // The ten buttons: pans and zooms by a tenth of the scene's extent, turns by 10 degrees.
  void gauche_Action();
  void droite_Action();
  void haut_Action();
  void bas_Action();
  void RotXmoins_Action();
  void rotXplus_Action();
  void rotYmoins_Action();
  void rotYplus_Action();
  void loupeplus_Action();
  void loupemoins_Action();

  // The surface's mouse: a drag turns the scene about the screen's axes, one degree a pixel;
  // a wheel notch pans by 1% of the scene's extent, or zooms with Alt held. Wheel deltas
  // are whole notches, positive to the right and downwards.
  bool Surface_MouseDown(std::int64_t x, std::int64_t y);
  void Surface_MouseDrag(std::int64_t x, std::int64_t y);
  bool Surface_MouseWheel(std::int64_t x, std::int64_t y, std::int64_t deltaX, std::int64_t deltaY);

  // The pans and zooms made since the surface last took its size.
  const ViewTranslation& PanZoom() const { return panZoom_; }

  // Where the camera puts the scene: the centre of its X and Y range on the line of sight,
  // pushed away so that the larger of the two extents spans half the view's height. A
  // component that is not finite in single precision is 0, so the view never goes blank.
  static ViewTranslation CameraPlacement(double xMin, double xMax, double yMin, double yMax);

private:
  struct Extents
  {
    double x = 0;
    double y = 0;
    double z = 0;
  };
  // The extents of the sheet's bounds as its last scan left them; none without a sheet.
  Extents SceneExtents() const;
  // A scene that reaches beyond the far plane would vanish: the perspective is set again
  // with both planes moved out, and back to the usual planes once the scene fits them.
  // originZ is the depth the pans and the camera put the world origin at.
  void KeepSceneBeforeFarPlane(double originZ);
  void Translate(double x, double y, double z);
  void RequestRender();

  ViewTranslation panZoom_;
  // The surface's size and the far plane, as the perspective was last set.
  int surfaceWidth_ = 0;
  int surfaceHeight_ = 0;
  double farPlane_ = 0;
  std::function<bool()> altKeyHeld_;
  std::function<void()> requestRender_;
};
