// The program's own side of a 3-D frame: every shape of a full sheet sending its calls.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "doubles/CountingGL.h"
#include "platform/CurrentGL.h"
#include "shapes/CCelCube.h"
#include "shapes/CCelCyl.h"
#include "sheet/CCelNum.h"
#include "sheet/CTableau.h"

namespace {
// Heap allocations made by this process, to show that drawing allocates nothing per shape.
std::size_t allocations = 0;
} // namespace

// GCC 12 takes the malloc/free pair below for a mismatch once new is inlined.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size)
{
  ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept
{
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
  std::free(p);
}
#pragma GCC diagnostic pop

namespace {

constexpr int kShapes = 10000;

// A sheet's worth of shapes, spread out and turned so no two draw alike.
template <class Shape> std::vector<std::shared_ptr<CCellule>> Sheet(const std::vector<double>& dimensions)
{
  std::vector<std::shared_ptr<CCellule>> cells;
  for (int i = 0; i < kShapes; ++i) {
    auto cell = std::make_shared<Shape>();
    const double position[6] = {i % 100 * 20.0, i / 100 * 20.0, 0, i % 7 * 10.0, i % 11 * 15.0, i % 13 * 5.0};
    for (int k = 0; k < 6; ++k)
      cell->SetValNum(position[k], k);
    for (std::size_t k = 0; k < dimensions.size(); ++k)
      cell->SetValNum(dimensions[k], 6 + static_cast<int>(k));
    cells.push_back(cell);
  }
  return cells;
}

void DrawFrames(benchmark::State& state, const std::vector<std::shared_ptr<CCellule>>& cells)
{
  CountingGL gl;
  ScopedGLLayer current(gl);
  for (const auto& cell : cells)
    cell->Draw3D(1, 1); // first frame sizes any reused buffer
  const std::size_t before = allocations;
  std::size_t frames = 0;
  for (auto _ : state) {
    for (const auto& cell : cells)
      cell->Draw3D(1, 1);
    ++frames;
  }
  benchmark::DoNotOptimize(gl.vertices);
  state.counters["allocs/frame"] = static_cast<double>(allocations - before) / static_cast<double>(frames);
  state.counters["vertices/frame"] = static_cast<double>(gl.vertices) / static_cast<double>(frames + 1);
  state.SetItemsProcessed(static_cast<std::int64_t>(frames) * kShapes);
}

void BM_Draw3D_10000Boxes(benchmark::State& state)
{
  DrawFrames(state, Sheet<CCelCube>({10, 7, 4}));
}
BENCHMARK(BM_Draw3D_10000Boxes)->Unit(benchmark::kMillisecond);

void BM_Draw3D_10000Cylinders(benchmark::State& state)
{
  DrawFrames(state, Sheet<CCelCyl>({10, 5, 12}));
}
BENCHMARK(BM_Draw3D_10000Cylinders)->Unit(benchmark::kMillisecond);

std::string CellName(int row, int column)
{
  return std::string(1, static_cast<char>('A' + column - 1)) + std::to_string(row);
}

// 100 number cells in A1:J10, then 1,000 boxes in A11:J110 whose nine parameters are
// formulas reading them.
std::shared_ptr<CTableau> SheetOfBoxesWithFormulas()
{
  auto sheet = std::make_shared<CTableau>();
  sheet->InitTableau(200, 50, 20, 80);
  for (int row = 1; row <= 10; ++row) {
    for (int column = 1; column <= 10; ++column) {
      auto number = std::make_shared<CCelNum>();
      number->SetTEXT(std::to_string(row * column % 17 + 1), 0);
      sheet->Data.Store(row, column, number);
    }
  }
  for (int b = 0; b < 1000; ++b) {
    auto box = std::make_shared<CCelCube>();
    for (int p = 0; p < 9; ++p) {
      const int row = 1 + (b + p) % 10;
      box->SetTEXT("=" + CellName(row, 1 + p) + "*2+" + CellName(1 + (row + 3) % 10, 1 + (p + 1) % 10) + "/4",
                   p);
    }
    sheet->Data.Store(11 + b / 10, 1 + b % 10, box);
  }
  return sheet;
}

void BM_Calcul_1000BoxesOfFormulas(benchmark::State& state)
{
  const auto sheet = SheetOfBoxesWithFormulas();
  for (auto _ : state) {
    sheet->Calcul();
    benchmark::DoNotOptimize(sheet->Data.At(110, 10)->ValNum[8]);
  }
  if (sheet->Data.At(110, 10)->bError) state.SkipWithError("a box failed to calculate");
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Calcul_1000BoxesOfFormulas)->Unit(benchmark::kMillisecond);

} // namespace
