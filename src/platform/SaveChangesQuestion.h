#pragma once

// The three answers to the save question.
enum class SaveChangesAnswer { Save, Cancel, NoSave };

// Asks, before a modified document's window closes, whether its changes are to be saved.
class SaveChangesQuestion
{
public:
  virtual ~SaveChangesQuestion() = default;
  // Shows the question modally and returns the answer once the user has given it. A question
  // dismissed without one of its answers (the window manager's close) answers Cancel.
  virtual SaveChangesAnswer Ask() = 0;
};
