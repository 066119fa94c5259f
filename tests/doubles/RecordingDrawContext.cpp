/*
 * Turns each drawing call into one text line, the name and then its arguments in parentheses,
 * appended to calls_ in call order; tests read the lines back whole or filtered by prefix. Pen
 * size and colour are stored as well as logged, so the getters return what was last set.
 */
#include "doubles/RecordingDrawContext.h"

#include "doubles/NumberFormat.h"

// The first flag puts separators only between items: the quoted text comes first when withText is
// set, then each number through FormatNumber, so DrawText("erreur", 20, 15) reads exactly so.
void RecordingDrawContext::Record(const std::string& name, std::initializer_list<double> numbers,
                                  const std::string& text, bool withText)
{
  std::string call = name + "(";
  bool first = true;
  if (withText) {
    call += "\"" + text + "\"";
    first = false;
  }
  for (double n : numbers) {
    if (!first) call += ", ";
    call += FormatNumber(n);
    first = false;
  }
  calls_.push_back(call + ")");
}

void RecordingDrawContext::DrawLine(double x1, double y1, double x2, double y2)
{
  Record("DrawLine", {x1, y1, x2, y2});
}

void RecordingDrawContext::DrawText(const std::string& utf8, double x, double y)
{
  Record("DrawText", {x, y}, utf8, true);
}

void RecordingDrawContext::DrawRect(double x, double y, double width, double height)
{
  Record("DrawRect", {x, y, width, height});
}

void RecordingDrawContext::DrawOval(double x, double y, double width, double height)
{
  Record("DrawOval", {x, y, width, height});
}

void RecordingDrawContext::FillOval(double x, double y, double width, double height)
{
  Record("FillOval", {x, y, width, height});
}

void RecordingDrawContext::DrawCautionIcon(double x, double y)
{
  Record("DrawCautionIcon", {x, y});
}

double RecordingDrawContext::TextWidth(const std::string& utf8) const
{
  // Width counts bytes, not characters: with CharWidth 6, "abc" is 18 wide, and a two-byte UTF-8
  // letter counts twice.
  return CharWidth * static_cast<double>(utf8.size());
}

double RecordingDrawContext::TextHeight() const
{
  return TextHeightValue;
}

int RecordingDrawContext::PenSize() const
{
  return penSize_;
}

void RecordingDrawContext::SetPenSize(int pixels)
{
  penSize_ = pixels;
  // The size is kept before logging so PenSize() answers with it; the logged number is the int
  // widened to double.
  Record("SetPenSize", {static_cast<double>(pixels)});
}

DrawColor RecordingDrawContext::ForeColor() const
{
  return color_;
}

void RecordingDrawContext::SetForeColor(const DrawColor& color)
{
  color_ = color;
  Record("SetForeColor",
         {static_cast<double>(color.red), static_cast<double>(color.green), static_cast<double>(color.blue)});
}

// Points are written as x,y and joined by single spaces, e.g. "0,0 10,5"; a path with no points
// gives empty parentheses.
std::string RecordingDrawContext::PathText(const DrawPath& path) const
{
  std::string text;
  for (const DrawPath::Point& p : path.Points()) {
    if (!text.empty()) text += " ";
    text += FormatNumber(p.x) + "," + FormatNumber(p.y);
  }
  return text;
}

void RecordingDrawContext::FillPath(const DrawPath& path)
{
  calls_.push_back("FillPath(" + PathText(path) + ")");
}

void RecordingDrawContext::StrokePath(const DrawPath& path)
{
  calls_.push_back("StrokePath(" + PathText(path) + ")");
}

std::vector<std::string> RecordingDrawContext::CallsStartingWith(const std::string& prefix) const
{
  std::vector<std::string> found;
  for (const std::string& call : calls_) {
    // rfind from position 0 only tests for a prefix; an empty prefix returns every call.
    if (call.rfind(prefix, 0) == 0) found.push_back(call);
  }
  return found;
}
