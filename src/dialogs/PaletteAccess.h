#pragma once

#include <QPointer>

class QMdiArea;
class QWidget;
class caracteristics;

// The single characteristics palette, owned by the application: every request reaches the
// palette there is, or makes and shows a new one when there is none (never made yet, or
// closed by the user). While the program quits nothing makes a new one.
class PaletteAccess
{
public:
  // The palette floats over owner; its Graphics command opens views in frame.
  PaletteAccess(QWidget* owner, QMdiArea* frame);
  PaletteAccess(const PaletteAccess&) = delete;
  PaletteAccess& operator=(const PaletteAccess&) = delete;

  // The palette, made and shown when there is none (closed by the user counts as none);
  // once quitting has begun nothing makes one, and none is returned when there is none.
  caracteristics* OpenPalette();
  // The palette there is, or none.
  caracteristics* Existing() const;
  void BeginQuitting() { quitting_ = true; }
  bool Quitting() const { return quitting_; }

private:
  QWidget* owner_;
  QMdiArea* frame_;
  QPointer<caracteristics> palette_;
  bool quitting_ = false;
};
