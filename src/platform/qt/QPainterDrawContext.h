#pragma once

#include "platform/DrawContext.h"

class QPainter;

// The 2-D drawing context of the program's paint handlers, drawing on a QPainter.
// Antialiasing is off so that grid lines stay one crisp pixel wide. The painter's state
// is saved when the context is made and restored when it goes.
class QPainterDrawContext final : public DrawContext
{
public:
  explicit QPainterDrawContext(QPainter& painter);
  ~QPainterDrawContext() override;
  QPainterDrawContext(const QPainterDrawContext&) = delete;
  QPainterDrawContext& operator=(const QPainterDrawContext&) = delete;

  void DrawLine(double x1, double y1, double x2, double y2) override;
  void DrawText(const std::string& utf8, double x, double y) override;
  // The outline lies inside the box, PenSize pixels thick.
  void DrawRect(double x, double y, double width, double height) override;
  void DrawOval(double x, double y, double width, double height) override;
  void FillOval(double x, double y, double width, double height) override;
  void DrawCautionIcon(double x, double y) override;
  double TextWidth(const std::string& utf8) const override;
  double TextHeight() const override;
  int PenSize() const override;
  void SetPenSize(int pixels) override;
  DrawColor ForeColor() const override;
  void SetForeColor(const DrawColor& color) override;
  void FillPath(const DrawPath& path) override;
  void StrokePath(const DrawPath& path) override;

  // The caution icon is this many pixels square.
  static constexpr int kCautionIconSize = 32;

private:
  void ApplyPen();

  QPainter& painter_;
  int penSize_ = 1;
  DrawColor color_;
};
