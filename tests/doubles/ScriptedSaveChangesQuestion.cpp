#include "doubles/ScriptedSaveChangesQuestion.h"

std::string ScriptedSaveChangesQuestion::Ask()
{
  ++asked;
  if (whenAsked) whenAsked();
  if (answers.empty()) return kCancel;
  std::string answer = std::move(answers.front());
  answers.pop_front();
  return answer;
}
