// Replays the inputs the fuzz targets found (and a few hostile ones written by hand)
// through the same checks as the targets.
#include "FuzzChecks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

std::vector<std::filesystem::path> Inputs(const char* target)
{
  std::vector<std::filesystem::path> files;
  const auto folder = std::filesystem::path(CUBENOR_TEST_DATA_DIR) / "fuzz-regressions" / target;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    files.push_back(entry.path());
  return files;
}

std::string Contents(const std::filesystem::path& path)
{
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TEST(FuzzRegressionTest, DocumentsReadSafely)
{
  const auto files = Inputs("document");
  EXPECT_FALSE(files.empty());
  for (const auto& file : files)
    EXPECT_EQ(FuzzChecks::CheckDocument(Contents(file)), "") << file.filename();
}

TEST(FuzzRegressionTest, FormulasEvaluateSafely)
{
  const auto files = Inputs("formula");
  EXPECT_FALSE(files.empty());
  for (const auto& file : files)
    EXPECT_EQ(FuzzChecks::CheckFormula(Contents(file)), "") << file.filename();
}
