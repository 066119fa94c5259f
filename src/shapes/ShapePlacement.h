#pragma once

#include "math3d/Cpt3d.h"
#include "platform/GLLayer.h"

class CCellule;

// What the placed shapes (planes, box, cylinder) share when they draw: their matrices
// from the centre and orientation, local normals brought into the scene, and the calls
// that open a face or an outline.
namespace ShapePlacement {

// Position and rotation matrices from parameters 0 to 5 (centre, then turns about X, Y, Z).
void PlaceShape(const CCellule& cell);
// The local direction turned into the scene and scaled to length 1.
Cpt3d SceneNormal(double x, double y, double z);
// glBegin, then the cell's face colour.
void BeginFace(GLLayer& gl, glc::Enum mode, const CCellule& cell);
// glBegin, then the outline colour (opaque black, or white for the cylinder).
void BeginOutline(GLLayer& gl, glc::Enum mode, double grey);
void SendNormal(GLLayer& gl, const Cpt3d& n);
// Scene coordinates go to OpenGL in single precision.
void SendVertexF(GLLayer& gl, const Cpt3d& p);

} // namespace ShapePlacement
