#pragma once

#include <QWidget>

// The validate square left of the entry field: a press commits the entry. Nothing paints
// it; it takes no focus.
class ValidationCanvas : public QWidget
{
  Q_OBJECT

public:
  explicit ValidationCanvas(QWidget* parent);

signals:
  void Pressed(int x, int y);

protected:
  void mousePressEvent(QMouseEvent* event) override;
};
