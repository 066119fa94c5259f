#pragma once

#include <string>

#include "platform/DrawColor.h"
#include "platform/DrawPath.h"

// The 2-D drawing context handed to paint handlers. The model draws only through it,
// so it never needs Qt; the program paints with a QPainter, tests with a recorder.
// Coordinates are pixels of the control (x to the right, y downwards).
class DrawContext
{
public:
  virtual ~DrawContext() = default;

  virtual void DrawLine(double x1, double y1, double x2, double y2) = 0;
  // Text in the current colour and font; (x, y) is the start of its baseline.
  virtual void DrawText(const std::string& utf8, double x, double y) = 0;
  // Outlines and ovals take their bounding box: left, top, width, height.
  virtual void DrawRect(double x, double y, double width, double height) = 0;
  virtual void DrawOval(double x, double y, double width, double height) = 0;
  virtual void FillOval(double x, double y, double width, double height) = 0;
  // The system's caution icon with its top-left corner at (x, y).
  virtual void DrawCautionIcon(double x, double y) = 0;

  virtual double TextWidth(const std::string& utf8) const = 0;
  virtual double TextHeight() const = 0;

  virtual int PenSize() const = 0;
  virtual void SetPenSize(int pixels) = 0;

  virtual DrawColor ForeColor() const = 0;
  virtual void SetForeColor(const DrawColor& color) = 0;

  // Closed figures: filled in the current colour, or their outline stroked.
  virtual void FillPath(const DrawPath& path) = 0;
  virtual void StrokePath(const DrawPath& path) = 0;
};
