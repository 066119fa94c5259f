// Saving a full 200 x 50 document of 10,000 boxes (about 1.5 MB) to a file as the sheet
// window does: through a new file in the target's folder that takes its place once whole
// and flushed to the disk, the folder then synced.
#include "SheetOfBoxes.h"
#include "TemporaryFolder.h"
#include "files/AtomicFileSave.h"
#include "sheet/CTableau.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

void BM_SaveDocumentFile(benchmark::State& state)
{
  auto sheet = FullSheetOfBoxes();
  const TemporaryFolder folder;
  const std::string path = folder.FilePath("plan.cbn");
  for (auto _ : state) {
    if (!SaveFileAtomically(path, [&](std::ostream& out) { return sheet->SaveTableau(out); })) {
      state.SkipWithError("save failed");
    }
  }
  const auto bytes = std::filesystem::file_size(path);
  state.counters["bytes"] = static_cast<double>(bytes);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_SaveDocumentFile)->Unit(benchmark::kMillisecond);

} // namespace
