#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/DrawContext.h"

// A drawing context that keeps every call as a line of text, for tests:
//   "DrawLine(0, 0, 399, 0)", "DrawText(\"erreur\", 20, 15)", "SetPenSize(3)", ...
// Numbers are written in their shortest exact form. Text metrics are fixed and simple:
// each byte of UTF-8 is CharWidth wide (settable), the text is TextHeightValue high.
class RecordingDrawContext final : public DrawContext
{
public:
  void DrawLine(double x1, double y1, double x2, double y2) override;
  void DrawText(const std::string& utf8, double x, double y) override;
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

  const std::vector<std::string>& Calls() const { return calls_; }
  void Clear() { calls_.clear(); }
  // Calls whose text starts with prefix ("DrawLine", "DrawText(\"erreur\"" ...).
  std::vector<std::string> CallsStartingWith(const std::string& prefix) const;

  double CharWidth = 6.0;
  double TextHeightValue = 12.0;

private:
  void Record(const std::string& name, std::initializer_list<double> numbers, const std::string& text = {},
              bool withText = false);
  std::string PathText(const DrawPath& path) const;

  std::vector<std::string> calls_;
  int penSize_ = 1;
  DrawColor color_;
};
