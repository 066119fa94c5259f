// Writes the seed corpus of a fuzz target into a folder: small documents that the program
// saves (every cell class, labels beyond ASCII, every display option), or formula texts.
//   make_fuzz_seeds document <folder>
//   make_fuzz_seeds formula <folder>
#include "shapes/EveryClassCellMaker.h"
#include "sheet/CTableau.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool WriteFile(const std::string& path, const std::string& bytes)
{
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

std::shared_ptr<CTableau> Sheet(std::int64_t rows, std::int64_t columns)
{
  auto sheet = std::make_shared<CTableau>();
  sheet->InitTableau(rows, columns, 20, 80);
  return sheet;
}

std::vector<std::shared_ptr<CTableau>> SeedSheets()
{
  std::vector<std::shared_ptr<CTableau>> sheets;
  sheets.push_back(Sheet(1, 1));

  // One cell of every class, with its defaults, then filled in.
  const std::int32_t codes[] = {1, 2, 10, 11, 20, 21, 22, 30, 40};
  auto defaults = Sheet(3, 3);
  auto filled = Sheet(3, 4);
  filled->HautRangees = 25;
  filled->LargColonnes = 120;
  filled->SensLectHori = -1;
  filled->AffContour = 0;
  filled->AffSurfGris = 0;
  for (int k = 0; k < 9; ++k) {
    defaults->Data.Store(k / 3 + 1, k % 3 + 1, EveryClassCellMaker().Make(codes[k]));
    auto cell = EveryClassCellMaker().Make(codes[k]);
    cell->SetNom("Côté n°" + std::to_string(k));
    for (std::int32_t i = 0; i < cell->NbVal; ++i) {
      cell->SetTEXT("=A" + std::to_string(i + 1) + "*2+sin(30)", i);
      cell->SetValNum(i * 1.5, i);
    }
    filled->Data.Store(k / 4 + 1, k % 4 + 1, cell);
  }
  sheets.push_back(defaults);
  sheets.push_back(filled);

  // Number cells referring to each other, as a user's sheet does.
  auto numbers = Sheet(4, 4);
  for (int k = 0; k < 16; k += 3) {
    auto cell = EveryClassCellMaker().Make(2);
    cell->SetTEXT(k == 0 ? "1,5" : "=A" + std::to_string(k / 4 + 1) + "+1", 0);
    numbers->Data.Store(k / 4 + 1, k % 4 + 1, cell);
  }
  numbers->AffSurface = 0;
  sheets.push_back(numbers);
  return sheets;
}

const char* const kFormulas[] = {
    "1+2*3",     "8/2/2",        "2*(3+4)", "-(2+3)",       "2*(-3)",       "=A1+2",
    "1,5",       "1.5",          "1 234",   "5+",           "*3",           "2--3",
    "(1+2",      "1+2)",         "(1)2",    "2(3)",         "1/0",          "0/0",
    "a1*AA10",   "B2/C3-1",      "sin(30)", "2+SIN(A1)*-2", "sin+4",        "=A1*2+B3/4-(C7+1)",
    "((((1))))", "=B2+B3+B4+C2", "A0",      "ZZZZ99",       "=2*-3",        "=10-2*-3",
    "--3",       "=A1/-2",       "1/-0",    "0/-1",         "-sin(30)*-A1", "2*- +(1-+D4)",
};

} // namespace

int main(int argc, char** argv)
{
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s document|formula <folder>\n", argv[0]);
    return 2;
  }
  const std::string kind = argv[1];
  const std::string folder = argv[2];
  int n = 0;
  if (kind == "document") {
    for (const auto& sheet : SeedSheets()) {
      std::ostringstream out;
      if (!sheet->SaveTableau(out) ||
          !WriteFile(folder + "/seed-" + std::to_string(n++) + ".cbn", out.str())) {
        return 1;
      }
    }
  } else if (kind == "formula") {
    for (const char* formula : kFormulas) {
      if (!WriteFile(folder + "/seed-" + std::to_string(n++) + ".txt", formula)) return 1;
    }
  } else {
    std::fprintf(stderr, "unknown corpus: %s\n", kind.c_str());
    return 2;
  }
  return 0;
}
