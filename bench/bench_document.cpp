// Saving and reading a full 200 x 50 document of 10,000 boxes whose nine parameters are
// formulas (about 1.5 MB).
#include "SheetOfBoxes.h"
#include "shapes/EveryClassCellMaker.h"
#include "sheet/CTableau.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>

namespace {

void BM_SaveDocument(benchmark::State& state)
{
  auto sheet = FullSheetOfBoxes();
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::ostringstream out;
    if (!sheet->SaveTableau(out)) state.SkipWithError("save failed");
    bytes = out.str().size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMillisecond);

void BM_ReadDocument(benchmark::State& state)
{
  const std::string bytes = SavedDocument(*FullSheetOfBoxes());
  for (auto _ : state) {
    state.PauseTiming();
    auto in = std::make_unique<std::istringstream>(bytes);
    auto sheet = std::make_shared<CTableau>();
    state.ResumeTiming();
    if (!sheet->ReadTableau(*in, EveryClassCellMaker())) state.SkipWithError("read failed");
    state.PauseTiming();
    sheet.reset(); // releasing 10,000 cells is not reading
    in.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadDocument)->Unit(benchmark::kMillisecond);

} // namespace
