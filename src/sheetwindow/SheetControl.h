#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>

#include "view3d/WheelNotches.h"

class CTableau;

// The grid on the screen: paints the sheet through the 2-D drawing seam and hands it the
// clicks; wheel turns go to the window as whole notches. It takes no focus, so the keyboard
// stays in the entry field.
class SheetControl : public QWidget
{
  Q_OBJECT

public:
  SheetControl(std::shared_ptr<CTableau> sheet, QWidget* parent);

signals:
  // Whole notches, positive towards higher columns (dx) and rows (dy).
  void WheelTurned(std::int64_t x, std::int64_t y, std::int64_t dx, std::int64_t dy);

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  std::shared_ptr<CTableau> sheet_;
  WheelNotches wheel_;
};
