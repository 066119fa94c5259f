#pragma once

#include <QWidget>
#include <cstdint>
#include <string>

class DrawContext;

// The strip above the grid that labels the columns A, B ... Z, AA ... It keeps its own copy
// of the column count, the column width and the horizontal scroll offset, which whoever
// changes the sheet writes here too, and repaints only when asked.
class CTitreCol : public QWidget
{
  Q_OBJECT

public:
  explicit CTitreCol(QWidget* parent);

  std::int64_t NbColonnes = 0;
  std::int64_t Xpos = 0;
  std::int64_t LargColonnes = 0;

  // Kept for completeness; the sheet window sets the fields itself and does not call it.
  void InitTitreCol(std::int64_t count, std::int64_t width);
  // The label after the given one: "@" gives "A", "Z" gives "AA", "AZ" gives "BA". Kept
  // for completeness: the strip works each label out from its index (HeaderStrip).
  static std::string TitreColPlus(const std::string& label);
  // Frame, separators and the visible labels on a strip of width x height pixels.
  void Event_Paint(DrawContext& g, double width, double height) const;

protected:
  void paintEvent(QPaintEvent* event) override;
};
