#pragma once

#include <cstdint>

class QWidget;

// The four program-wide values in which one kind of window keeps its frame between
// openings (and, through the preferences file, between runs).
struct SavedFrame
{
  std::int64_t& left;
  std::int64_t& top;
  std::int64_t& height;
  std::int64_t& width;

  // Opens window at the saved frame, within reach (WindowFrame::ApplyTo).
  void ApplyTo(QWidget& window) const;
  // Keeps the frame window really has now.
  void StoreFrom(const QWidget& window) const;
};
