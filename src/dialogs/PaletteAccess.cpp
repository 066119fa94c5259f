#include "dialogs/PaletteAccess.h"

#include "dialogs/caracteristics.h"

PaletteAccess::PaletteAccess(QWidget* owner, QMdiArea* frame) : owner_(owner), frame_(frame) {}

caracteristics* PaletteAccess::Palette()
{
  if (palette_ == nullptr && !quitting_) {
    palette_ = new caracteristics(owner_, frame_);
    palette_->show();
  }
  return palette_;
}

caracteristics* PaletteAccess::Existing() const
{
  return palette_;
}
