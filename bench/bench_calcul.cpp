// Whole-sheet recalculation on full 200 x 50 sheets (10,000 number cells).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "sheet/CCelNum.h"
#include "sheet/CTableau.h"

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

// Position k (from 0) in reading order.
std::string NameAt(int k)
{
  return Name(k / kColumns + 1, k % kColumns + 1);
}

template <class TextAt> std::shared_ptr<CTableau> FullSheet(TextAt textAt)
{
  auto sheet = std::make_shared<CTableau>();
  sheet->InitTableau(kRows, kColumns, 20, 80);
  for (int k = 0; k < kRows * kColumns; ++k) {
    auto cell = std::make_shared<CCelNum>();
    cell->SetTEXT(textAt(k), 0);
    sheet->Data.Store(k / kColumns + 1, k % kColumns + 1, cell);
  }
  return sheet;
}

// Ten operands, five of them references to the row above, on columns that avoid the
// multiples of ten ("=A1*2+B1/4-(C1+1)+D1*3-E1/5").
std::string TenOperands(int k)
{
  const int row = k / kColumns + 1;
  if (row == 1) return "=1*2+3/4-(5+1)+6*3-7/5";
  auto ref = [&](int i) { return Name(row - 1, (k + 3 * i) % 9 + 1 + 10 * ((k / 7 + i) % 5)); };
  return "=" + ref(0) + "*2+" + ref(1) + "/4-(" + ref(2) + "+1)+" + ref(3) + "*3-" + ref(4) + "/5";
}

void Run(benchmark::State& state, CTableau& sheet)
{
  for (auto _ : state) {
    sheet.Calcul();
    benchmark::DoNotOptimize(sheet.Data.At(kRows, kColumns)->ValNum[0]);
  }
  state.SetItemsProcessed(state.iterations() * kRows * kColumns);
}

void BM_ChainAlongReadingOrder(benchmark::State& state)
{
  auto sheet = FullSheet([](int k) { return k == 0 ? std::string("1") : "=" + NameAt(k - 1) + "+1"; });
  Run(state, *sheet);
}

void BM_ChainAgainstReadingOrder(benchmark::State& state)
{
  const int last = kRows * kColumns - 1;
  auto sheet = FullSheet([last](int k) { return k == last ? std::string("1") : "=" + NameAt(k + 1) + "+1"; });
  Run(state, *sheet);
}

void BM_TenOperandFormulas(benchmark::State& state)
{
  auto sheet = FullSheet(TenOperands);
  Run(state, *sheet);
}

void BM_OneCellInTenFails(benchmark::State& state)
{
  auto sheet = FullSheet([](int k) { return k % 10 == 9 ? std::string("=1.2.3*2") : TenOperands(k); });
  Run(state, *sheet);
}

} // namespace

BENCHMARK(BM_ChainAlongReadingOrder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChainAgainstReadingOrder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TenOperandFormulas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneCellInTenFails)->Unit(benchmark::kMillisecond);
