// Evaluates arbitrary texts as formulas in a sheet of a few number cells: the evaluator
// must neither crash nor recurse without bound, and must keep the promises of
// FuzzChecks::CheckFormula.
#include "FuzzChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  return FuzzChecks::Fuzz(FuzzChecks::CheckFormula, data, size);
}
