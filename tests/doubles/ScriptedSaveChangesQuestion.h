#pragma once

#include <deque>
#include <functional>

#include "platform/SaveChangesQuestion.h"

// Answers the save question from a script, for tests: each question takes the next answer;
// with none left the question answers Cancel, as a dismissed question does.
class ScriptedSaveChangesQuestion final : public SaveChangesQuestion
{
public:
  SaveChangesAnswer Ask() override;

  std::deque<SaveChangesAnswer> answers;
  int asked = 0;
  // Called as each question is asked, before it is answered: what stands in front then.
  std::function<void()> whenAsked;
};
