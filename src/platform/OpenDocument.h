#pragma once

#include <optional>

#include "platform/HeldFile.h"

// A document open in a window, as the application's list of open documents knows it.
class OpenDocument
{
public:
  // What the document holds of the file its saves write, taken when it was opened or last
  // saved: none for a new document, or for what could be read of a damaged file.
  virtual const std::optional<HeldFile>& DocumentFile() const = 0;
  // Puts the document's window in front, ready to work in.
  virtual void BringToFront() = 0;

protected:
  ~OpenDocument() = default;
};
