// Reads arbitrary bytes as a document: it must neither crash nor allocate without bound,
// and must keep the promises of FuzzChecks::CheckDocument.
#include "FuzzChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  return FuzzChecks::Fuzz(FuzzChecks::CheckDocument, data, size);
}
