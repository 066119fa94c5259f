/*
 * Keeps at most one live palette: OpenPalette drops one that reports itself closed, then makes and
 * shows a new one unless quitting has begun, while Existing only reports.
 */
#include "dialogs/PaletteAccess.h"

#include "dialogs/caracteristics.h"

PaletteAccess::PaletteAccess(QWidget* owner, QMdiArea* frame) : owner_(owner), frame_(frame) {}

caracteristics* PaletteAccess::OpenPalette()
{
  // A closed palette deletes itself later; it is gone already.
  if (palette_ != nullptr && palette_->Closed()) palette_ = nullptr;
  if (palette_ == nullptr && !quitting_) {
    palette_ = new caracteristics(owner_, frame_);
    palette_->show();
  }
  return palette_;
}

caracteristics* PaletteAccess::Existing() const
{
  if (palette_ != nullptr && palette_->Closed()) return nullptr;
  return palette_;
}
