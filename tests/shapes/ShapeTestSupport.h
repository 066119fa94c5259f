#pragma once

#include <memory>
#include <string>
#include <vector>

#include "doubles/GLSimulator.h"
#include "sheet/CCellule.h"

// A new cell of class Cell whose parameter values are set as a calculation would.
template <class Cell> std::shared_ptr<CCellule> ShapeWith(const std::vector<double>& values)
{
  auto cell = std::make_shared<Cell>();
  for (std::size_t i = 0; i < values.size(); ++i)
    cell->SetValNum(values[i], static_cast<std::int64_t>(i));
  return cell;
}

// The calls a shape sends for Draw3D(AffContour, AffSurface), one text line each.
std::string RecordedDraw3D(CCellule& cell, std::int64_t AffContour, std::int64_t AffSurface);

// The shape drawn, both options on by default, as the pipeline assembles it (identity view).
GLSimulator SimulatedDraw3D(CCellule& cell, std::int64_t AffContour = 1, std::int64_t AffSurface = 1);
