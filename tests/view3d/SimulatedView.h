#pragma once

#include "doubles/GLSimulator.h"
#include "view3d/View3DCore.h"

// What a user sees of the view's sheet: a sized surface, then one render, as the pipeline
// assembles it.
GLSimulator SimulateView(View3DCore& view);
