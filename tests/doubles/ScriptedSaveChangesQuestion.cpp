/*
 * Counts the question and runs whenAsked before answering, so both happen even when no answers
 * remain.
 */
#include "doubles/ScriptedSaveChangesQuestion.h"

SaveChangesAnswer ScriptedSaveChangesQuestion::Ask()
{
  ++asked;
  if (whenAsked) whenAsked();
  if (answers.empty()) return SaveChangesAnswer::Cancel;
  const SaveChangesAnswer answer = answers.front();
  answers.pop_front();
  return answer;
}
