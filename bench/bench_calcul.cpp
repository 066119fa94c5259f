// Whole-sheet recalculation: full 200 x 50 sheets (10,000 number cells), chains of up to
// 1,000,000 cells, opening a document with its first calculation, and the memory the
// engine keeps beside a large sheet.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "SheetOfBoxes.h"
#include "shapes/EveryClassCellMaker.h"
#include "sheet/CCelNum.h"
#include "sheet/CTableau.h"
#include "sheet/SheetCalculation.h"

namespace {
// The heap that allocations hold, as malloc counts it (its blocks with their headers), and
// its highest mark, while watching: what a calculation takes only for its duration shows
// in the mark, not in mallinfo2 afterwards.
struct HeapWatch
{
  bool on = false;
  std::int64_t held = 0;
  std::int64_t peak = 0;
};
HeapWatch watch;

std::int64_t BlockBytes(void* p)
{
  return static_cast<std::int64_t>(malloc_usable_size(p) + sizeof(std::size_t));
}
} // namespace

// GCC 12 takes the malloc/free pair below for a mismatch once new is inlined.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size)
{
  void* p = std::malloc(size == 0 ? 1 : size);
  if (!p) throw std::bad_alloc();
  if (watch.on) {
    watch.held += BlockBytes(p);
    watch.peak = std::max(watch.peak, watch.held);
  }
  return p;
}
void operator delete(void* p) noexcept
{
  if (p && watch.on) watch.held -= BlockBytes(p);
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
  operator delete(p);
}
#pragma GCC diagnostic pop

namespace {

constexpr int kRows = 200;
constexpr int kColumns = 50;

std::string Name(std::int64_t row, std::int64_t column)
{
  std::string letters;
  for (std::int64_t c = column; c > 0; c = (c - 1) / 26)
    letters.insert(letters.begin(), char('A' + (c - 1) % 26));
  return letters + std::to_string(row);
}

// Position k (from 0) in reading order on a sheet of the given width.
std::string NameAt(std::int64_t k, std::int64_t columns = kColumns)
{
  return Name(k / columns + 1, k % columns + 1);
}

template <class TextAt>
std::shared_ptr<CTableau> FullSheet(TextAt textAt, std::int64_t rows = kRows, std::int64_t columns = kColumns)
{
  auto sheet = std::make_shared<CTableau>();
  sheet->InitTableau(rows, columns, 20, 80);
  for (std::int64_t k = 0; k < rows * columns; ++k) {
    auto cell = std::make_shared<CCelNum>();
    cell->SetTEXT(textAt(k), 0);
    sheet->Data.Store(k / columns + 1, k % columns + 1, cell);
  }
  return sheet;
}

// The column of operand i of the formula at position k: on the row above, avoiding the
// multiples of ten.
std::int64_t OperandColumn(int k, int i)
{
  return (k + 3 * i) % 9 + 1 + 10 * ((k / 7 + i) % 5);
}

// Ten operands, five of them references to the row above ("=A1*2+B1/4-(C1+1)+D1*3-E1/5").
std::string TenOperands(std::int64_t k64)
{
  const int k = static_cast<int>(k64);
  const int row = k / kColumns + 1;
  if (row == 1) return "=1*2+3/4-(5+1)+6*3-7/5";
  auto ref = [&](int i) { return Name(row - 1, OperandColumn(k, i)); };
  return "=" + ref(0) + "*2+" + ref(1) + "/4-(" + ref(2) + "+1)+" + ref(3) + "*3-" + ref(4) + "/5";
}

void Run(benchmark::State& state, CTableau& sheet, std::int64_t cells = kRows * kColumns)
{
  for (auto _ : state) {
    sheet.Calcul();
    benchmark::DoNotOptimize(sheet.Data.At(sheet.NbRangees, sheet.NbColonnes)->ValNum[0]);
  }
  state.SetItemsProcessed(state.iterations() * cells);
  // Seconds per cell: "24.3n" is 24.3 ns.
  state.counters["per_cell"] = benchmark::Counter(static_cast<double>(state.iterations() * cells),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ChainAlongReadingOrder(benchmark::State& state)
{
  auto sheet =
      FullSheet([](std::int64_t k) { return k == 0 ? std::string("1") : "=" + NameAt(k - 1) + "+1"; });
  Run(state, *sheet);
}

void BM_ChainAgainstReadingOrder(benchmark::State& state)
{
  const int last = kRows * kColumns - 1;
  auto sheet =
      FullSheet([last](std::int64_t k) { return k == last ? std::string("1") : "=" + NameAt(k + 1) + "+1"; });
  Run(state, *sheet);
}

void BM_TenOperandFormulas(benchmark::State& state)
{
  auto sheet = FullSheet(TenOperands);
  Run(state, *sheet);
}

// The floor of BM_TenOperandFormulas: the same arithmetic over the same cells, with the
// references found beforehand and the literals read from memory (a literal divisor's
// reciprocal taken once, as the engine takes it), each value read through the grid and
// stored in its cell. No engine can go below this.
void BM_TenOperandFloor(benchmark::State& state)
{
  auto sheet = FullSheet(TenOperands);
  sheet->Calcul();
  struct Resolved
  {
    std::array<std::int64_t, 5> rows, columns;
    CCellule* cell;
  };
  std::vector<Resolved> cells;
  for (int k = 0; k < kRows * kColumns; ++k) {
    Resolved r{};
    const int row = k / kColumns + 1;
    for (int i = 0; i < 5; ++i) {
      r.rows[i] = row - 1;
      r.columns[i] = OperandColumn(k, i);
    }
    r.cell = sheet->Data.At(row, k % kColumns + 1).get();
    cells.push_back(r);
  }
  std::vector<double> literals = {2, 4, 1, 3, 5, 1, 3, 5, 6, 7, -1};
  benchmark::DoNotOptimize(literals.data());
  const double* l = literals.data();
  const double quarter = std::pow(l[1], l[10]);
  const double fifth = std::pow(l[4], l[10]);
  // A reference reads a calculated number cell.
  auto read = [&](std::int64_t row, std::int64_t column) {
    const auto& cell = sheet->Data.At(row, column);
    return cell && cell->GetType() == TypeCellule::Nombre && cell->bCalcul ? cell->GetValNum(0) : 0.0;
  };
  for (auto _ : state) {
    for (const Resolved& r : cells) {
      double v[5];
      if (r.rows[0] == 0) {
        for (int i = 0; i < 5; ++i)
          v[i] = l[5 + i];
      } else {
        for (int i = 0; i < 5; ++i)
          v[i] = read(r.rows[i], r.columns[i]);
      }
      const double value = v[0] * l[0] + v[1] * quarter - (v[2] + l[2]) + v[3] * l[3] - v[4] * fifth;
      r.cell->SetValNum(value, 0);
      r.cell->bCalcul = true;
    }
    benchmark::DoNotOptimize(cells.back().cell->ValNum[0]);
  }
  state.SetItemsProcessed(state.iterations() * kRows * kColumns);
}

// S3: formulas of fourteen operands, ten of them references to the row above, two of
// them divisions by a literal ("=A1*2+B1/4-(C1+1)*D1+E1-F1/3+G1*H1-I1+J1").
std::string S3Formula(std::int64_t k64)
{
  const int k = static_cast<int>(k64);
  const int row = k / kColumns + 1;
  if (row == 1) return "=1*2+3/4-(5+1)*6+7-8/3+9*2-4+5";
  auto x = [&](int i) { return Name(row - 1, OperandColumn(k, i)); };
  return "=" + x(0) + "*2+" + x(1) + "/4-(" + x(2) + "+1)*" + x(3) + "+" + x(4) + "-" + x(5) + "/3+" + x(6) +
         "*" + x(7) + "-" + x(8) + "+" + x(9);
}

// The one S3 sheet both S3 benchmarks run on: the ratio of their times is the engine's
// overhead, not the luck of where two sheets' cells fell in memory.
const std::shared_ptr<CTableau>& S3Sheet()
{
  static const std::shared_ptr<CTableau> sheet = FullSheet(S3Formula);
  return sheet;
}

void BM_S3Calcul(benchmark::State& state)
{
  const std::shared_ptr<CTableau>& sheet = S3Sheet();
  Run(state, *sheet);
}

// BM_S3Calcul's formulas with their references resolved beforehand through the sheet's
// grid to the cells they read, and the divisors' reciprocals taken once: the arithmetic
// runs in the engine's order, so that every value is the one Calcul gives (checked),
// each read as a reference reads a calculated number cell and stored in its cell.
void BM_S3Resolved(benchmark::State& state)
{
  const std::shared_ptr<CTableau>& sheet = S3Sheet();
  sheet->Calcul();
  struct Resolved
  {
    std::array<const CCellule*, 10> reads; // none on the first row, whose operands are literals
    CCellule* cell;
  };
  std::vector<Resolved> cells;
  for (int k = 0; k < kRows * kColumns; ++k) {
    Resolved r{};
    const int row = k / kColumns + 1;
    for (int i = 0; row > 1 && i < 10; ++i)
      r.reads[static_cast<std::size_t>(i)] = sheet->Data.At(row - 1, OperandColumn(k, i)).get();
    r.cell = sheet->Data.At(row, k % kColumns + 1).get();
    cells.push_back(r);
  }
  std::vector<double> literals = {2, 1, 3, 5, 6, 7, 8, 9, 2, 4, 5};
  benchmark::DoNotOptimize(literals.data());
  const double* l = literals.data();
  const double quarter = std::pow(4.0, -1.0);
  const double third = std::pow(3.0, -1.0);
  auto read = [](const CCellule* cell) {
    return cell && cell->GetType() == TypeCellule::Nombre && cell->bCalcul ? cell->GetValNum(0) : 0.0;
  };
  auto evaluate = [&](const Resolved& r) {
    double x[10];
    if (!r.reads[0]) {
      const double first[10] = {l[1], l[2], l[3], l[4], l[5], l[6], l[7], l[8], l[9], l[10]};
      std::copy(first, first + 10, x);
    } else {
      for (std::size_t i = 0; i < 10; ++i)
        x[i] = read(r.reads[i]);
    }
    double sum = x[0] * l[0] + 0.0;
    sum = x[1] * quarter + sum;
    sum = -(l[1] + (x[2] + 0.0)) * x[3] + sum;
    sum = x[4] + sum;
    sum = -x[5] * third + sum;
    sum = x[6] * x[7] + sum;
    sum = -x[8] + sum;
    return x[9] + sum;
  };
  for (const Resolved& r : cells) {
    if (std::bit_cast<std::uint64_t>(evaluate(r)) != std::bit_cast<std::uint64_t>(r.cell->GetValNum(0))) {
      state.SkipWithError("the resolved formulas give other values than Calcul");
      return;
    }
  }
  for (auto _ : state) {
    for (const Resolved& r : cells) {
      r.cell->SetValNum(evaluate(r), 0);
      r.cell->bCalcul = true;
    }
    benchmark::DoNotOptimize(cells.back().cell->ValNum[0]);
  }
  state.SetItemsProcessed(state.iterations() * kRows * kColumns);
}

void BM_OneCellInTenFails(benchmark::State& state)
{
  auto sheet =
      FullSheet([](std::int64_t k) { return k % 10 == 9 ? std::string("=1.2.3*2") : TenOperands(k); });
  Run(state, *sheet);
}

// Chains of state.range(0) cells on sheets 1,000 columns wide, each cell reading the one
// before it (along) or after it (against) in reading order.
constexpr std::int64_t kWide = 1000;

std::shared_ptr<CTableau> ChainAlong(std::int64_t n)
{
  return FullSheet(
      [](std::int64_t k) { return k == 0 ? std::string("1") : "=" + NameAt(k - 1, kWide) + "+1"; }, n / kWide,
      kWide);
}

std::shared_ptr<CTableau> ChainAgainst(std::int64_t n)
{
  return FullSheet(
      [n](std::int64_t k) { return k == n - 1 ? std::string("1") : "=" + NameAt(k + 1, kWide) + "+1"; },
      n / kWide, kWide);
}

void BM_ChainAlong(benchmark::State& state)
{
  Run(state, *ChainAlong(state.range(0)), state.range(0));
}

void BM_ChainAgainst(benchmark::State& state)
{
  Run(state, *ChainAgainst(state.range(0)), state.range(0));
}

// A sheet's first calculation of each chain: no order kept from a calculation before, and
// the stack's room taken afresh.
void RunFirst(benchmark::State& state, CTableau& sheet, std::int64_t cells)
{
  for (auto _ : state) {
    SheetCalculation(sheet).Calcul();
    benchmark::DoNotOptimize(sheet.Data.At(sheet.NbRangees, sheet.NbColonnes)->ValNum[0]);
  }
  state.counters["per_cell"] = benchmark::Counter(static_cast<double>(state.iterations() * cells),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FirstCalculChainAlong(benchmark::State& state)
{
  RunFirst(state, *ChainAlong(state.range(0)), state.range(0));
}

void BM_FirstCalculChainAgainst(benchmark::State& state)
{
  RunFirst(state, *ChainAgainst(state.range(0)), state.range(0));
}

// The first calculation of a sheet just made, as after opening a document: every form is
// read on the way, and the stack's room is taken afresh. The whole sheet, or only the cell
// at the chain's head on its own, as a cell pasted then that reads the whole chain.
enum class Calculated { Sheet, Head };
template <class MakeChain>
void RunFresh(benchmark::State& state, MakeChain makeChain, Calculated calculated = Calculated::Sheet)
{
  const std::int64_t cells = state.range(0);
  for (auto _ : state) {
    state.PauseTiming();
    std::shared_ptr<CTableau> sheet = makeChain(cells);
    const bool along = sheet->Data.At(1, 1)->GetText(0) == "1";
    const std::int64_t headRow = along ? sheet->NbRangees : 1;
    const std::int64_t headColumn = along ? sheet->NbColonnes : 1;
    state.ResumeTiming();
    if (calculated == Calculated::Sheet) {
      SheetCalculation(*sheet).Calcul();
    } else {
      sheet->CalculCell(headRow, headColumn);
    }
    benchmark::DoNotOptimize(sheet->Data.At(headRow, headColumn)->ValNum[0]);
    state.PauseTiming();
    sheet.reset();
    state.ResumeTiming();
  }
  state.counters["per_cell"] = benchmark::Counter(static_cast<double>(state.iterations() * cells),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FreshChainAlong(benchmark::State& state)
{
  RunFresh(state, ChainAlong);
}

void BM_FreshChainAgainst(benchmark::State& state)
{
  RunFresh(state, ChainAgainst);
}

void BM_FreshChainAlongOneCell(benchmark::State& state)
{
  RunFresh(state, ChainAlong, Calculated::Head);
}

void BM_FreshChainAgainstOneCell(benchmark::State& state)
{
  RunFresh(state, ChainAgainst, Calculated::Head);
}

// What opening a document costs before its grid shows computed values: reading it, then
// its first Calcul.
void OpenAndCalculate(benchmark::State& state, const std::string& bytes)
{
  for (auto _ : state) {
    state.PauseTiming();
    auto in = std::make_unique<std::istringstream>(bytes);
    auto sheet = std::make_shared<CTableau>();
    state.ResumeTiming();
    if (!sheet->ReadTableau(*in, EveryClassCellMaker())) state.SkipWithError("read failed");
    sheet->Calcul();
    state.PauseTiming();
    sheet.reset();
    in.reset();
    state.ResumeTiming();
  }
}

void BM_OpenAndCalculTenOperandFormulas(benchmark::State& state)
{
  OpenAndCalculate(state, SavedDocument(*FullSheet(TenOperands)));
}

void BM_OpenAndCalculBoxes(benchmark::State& state)
{
  OpenAndCalculate(state, SavedDocument(*FullSheetOfBoxes()));
}

std::size_t AllocatedBytes()
{
  return mallinfo2().uordblks;
}

// Per cell: the heap a sheet of cells takes once built, and the highest it reaches up to the
// end of its first Calcul (what the calculation keeps, and what it takes while it runs).
void CountMemory(benchmark::State& state, std::int64_t cells,
                 const std::function<std::shared_ptr<CTableau>()>& build)
{
  for (auto _ : state) {
    const std::size_t before = AllocatedBytes();
    watch = {true, 0, 0};
    auto sheet = build();
    const std::size_t built = AllocatedBytes();
    sheet->Calcul();
    const std::size_t calculated = AllocatedBytes();
    const std::int64_t peak = watch.peak;
    watch.on = false;
    state.counters["sheet_MB"] = static_cast<double>(built - before) / 1e6;
    state.counters["kept_by_calcul_MB"] = static_cast<double>(calculated - built) / 1e6;
    state.counters["kept_ratio"] =
        static_cast<double>(calculated - built) / static_cast<double>(built - before);
    state.counters["built_B_per_cell"] = static_cast<double>(built - before) / static_cast<double>(cells);
    state.counters["after_calcul_B_per_cell"] =
        static_cast<double>(calculated - before) / static_cast<double>(cells);
    state.counters["peak_B_per_cell"] = static_cast<double>(peak) / static_cast<double>(cells);
  }
}

// A sheet of 1,000,000 number cells (1,000 x 1,000): the heap it takes, and what its
// calculation adds and keeps.
void BM_MemoryOfMillionNumbers(benchmark::State& state)
{
  CountMemory(state, 1'000'000, [] {
    return FullSheet([](std::int64_t k) { return std::to_string(k % 977) + ",25"; }, 1000, 1000);
  });
}

// A sheet of 100,000 boxes as the Cells menu makes them (1,000 x 100), with their default
// texts.
void BM_MemoryOfHundredThousandBoxes(benchmark::State& state)
{
  CountMemory(state, 100'000, [] {
    auto sheet = std::make_shared<CTableau>();
    sheet->InitTableau(1000, 100, 20, 80);
    for (std::int64_t row = 1; row <= 1000; ++row) {
      for (std::int64_t column = 1; column <= 100; ++column)
        sheet->Data.Store(row, column, std::make_shared<CCelCube>());
    }
    return sheet;
  });
}

// On a shared machine the fastest of several runs is the figure least disturbed by others
// (--benchmark_repetitions).
double Fastest(const std::vector<double>& times)
{
  return *std::min_element(times.begin(), times.end());
}

} // namespace

BENCHMARK(BM_ChainAlongReadingOrder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChainAgainstReadingOrder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TenOperandFormulas)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);
BENCHMARK(BM_TenOperandFloor)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);
BENCHMARK(BM_S3Calcul)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);
BENCHMARK(BM_S3Resolved)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);
BENCHMARK(BM_OneCellInTenFails)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChainAlong)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Fastest);
BENCHMARK(BM_ChainAgainst)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Fastest);
BENCHMARK(BM_FirstCalculChainAlong)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Fastest);
BENCHMARK(BM_FirstCalculChainAgainst)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Fastest);
BENCHMARK(BM_FreshChainAlong)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Fastest);
BENCHMARK(BM_FreshChainAgainst)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Fastest);
BENCHMARK(BM_FreshChainAlongOneCell)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Fastest);
BENCHMARK(BM_FreshChainAgainstOneCell)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Fastest);
BENCHMARK(BM_OpenAndCalculTenOperandFormulas)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Fastest);
BENCHMARK(BM_OpenAndCalculBoxes)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);
BENCHMARK(BM_MemoryOfMillionNumbers)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MemoryOfHundredThousandBoxes)->Unit(benchmark::kMillisecond)->Iterations(1);
