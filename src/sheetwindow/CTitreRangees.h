#pragma once

#include <QWidget>
#include <cstdint>
#include <string>

class DrawContext;

// The strip left of the grid that labels the rows 1, 2, 3 ... It keeps its own copy of the
// row count, the row height and the vertical scroll offset, which whoever changes the sheet
// writes here too, and repaints only when asked.
class CTitreRangees : public QWidget
{
  Q_OBJECT

public:
  explicit CTitreRangees(QWidget* parent);

  std::int64_t NbRangees = 0;
  std::int64_t Ypos = 0;
  std::int64_t HautRangees = 0;

  // Kept for completeness; the sheet window sets the fields itself and does not call it.
  void InitTitreRangees(std::int64_t count, std::int64_t height);
  // The label after the given one: "0" gives "1", "9" gives "10". Kept for completeness:
  // the strip works each label out from its index (HeaderStrip).
  static std::string TitreRangeePlus(const std::string& label);
  // Frame, separators and the visible labels on a strip of width x height pixels.
  void Event_Paint(DrawContext& g, double width, double height) const;

protected:
  void paintEvent(QPaintEvent* event) override;
};
