#pragma once

#include <optional>
#include <string>

// A document open in a window, as the application's list of open documents knows it.
class OpenDocument
{
public:
  // The file the document is tied to, which its saves write: none for a new document, or
  // for what could be read of a damaged file.
  virtual const std::optional<std::string>& DocumentFile() const = 0;
  // Puts the document's window in front, ready to work in.
  virtual void BringToFront() = 0;

protected:
  ~OpenDocument() = default;
};
