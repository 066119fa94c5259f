#pragma once

#include "math3d/X3Light.h"
#include "math3d/X3Quaternion.h"
#include "platform/GLConstants.h"
#include "view3d/X3Surface.h"

// Set-up of a 3-D surface's OpenGL context and the view rotation, through the current
// OpenGL layer (GL()). Angles are in degrees.
namespace X3Core {

// Viewport and perspective for the surface's current size, then an identity model-view.
void X3SetPerspective(const X3Surface& surface, double fovy, double zNear, double zFar);
// Depth test, back faces culled, lighting with colour material, alpha blending, and filled
// faces pushed a hair back so that outlines on them show whole.
void X3InitState();
// Loads the light's position and three colours into that light and enables it.
void X3LoadLight(glc::Enum light, const X3Light& L);
// Multiplies the current matrix by the rotation of q.
void X3ApplyRotation(const X3Quaternion& q);
// Turns q about the viewer's X axis by ax and its Y axis by ay: q = Rx(ax) * Ry(ay) * q.
void X3RotateByMouse(X3Quaternion& q, double ax, double ay);

} // namespace X3Core
