#pragma once

#include <string>

// Asks, before a modified document's window closes, whether its changes are to be saved.
// The answer is one of three exact words, which the caller compares letter for letter.
class SaveChangesQuestion
{
public:
  static constexpr const char* kSave = "Save";
  static constexpr const char* kCancel = "Cancel";
  static constexpr const char* kNoSave = "NoSave";

  virtual ~SaveChangesQuestion() = default;
  // Shows the question modally and returns the answer once the user has given it. A question
  // dismissed without one of its answers (the window manager's close) answers kCancel.
  virtual std::string Ask() = 0;
};
