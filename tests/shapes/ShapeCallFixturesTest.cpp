#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ShapeTestSupport.h"
#include "shapes/CCelCube.h"
#include "shapes/CCelCyl.h"
#include "shapes/CCelLigne.h"
#include "shapes/CCelPlanX.h"
#include "shapes/CCelPlanY.h"
#include "shapes/CCelPlanZ.h"
#include "shapes/CCelPt.h"

// Each fixture holds the calls of a calculated shape (the default values; for the line,
// ends that differ on every axis), in sections:
// "# faces" (sent when AffSurface is 1), "# outline" (when AffContour is 1), or
// "# always" (points and lines ignore both options).
namespace {

struct Sections
{
  std::string faces, outline, always;
};

Sections ReadFixture(const std::string& name)
{
  std::ifstream in(std::string(CUBENOR_TEST_DATA_DIR) + "/shapes/" + name);
  EXPECT_TRUE(in) << name;
  Sections sections;
  std::string* current = nullptr;
  std::string line;
  while (std::getline(in, line)) {
    if (line == "# faces") {
      current = &sections.faces;
    } else if (line == "# outline") {
      current = &sections.outline;
    } else if (line == "# always") {
      current = &sections.always;
    } else if (current != nullptr && !line.empty()) {
      *current += line + "\n";
    }
  }
  return sections;
}

struct Fixture
{
  std::string file;
  std::function<std::shared_ptr<CCellule>()> make;
};

std::vector<Fixture> Fixtures()
{
  return {
      {"box.txt",
       [] {
         return ShapeWith<CCelCube>({0, 0, 0, 0, 0, 0, 10, 7, 4});
       }},
      {"plane-x.txt",
       [] {
         return ShapeWith<CCelPlanX>({0, 0, 0, 0, 0, 0, 10, 5});
       }},
      {"plane-y.txt",
       [] {
         return ShapeWith<CCelPlanY>({0, 0, 0, 0, 0, 0, 10, 5});
       }},
      {"plane-z.txt",
       [] {
         return ShapeWith<CCelPlanZ>({0, 0, 0, 0, 0, 0, 10, 5});
       }},
      {"cylinder.txt",
       [] {
         return ShapeWith<CCelCyl>({0, 0, 0, 0, 0, 0, 10, 5, 12});
       }},
      {"point.txt",
       [] {
         return ShapeWith<CCelPt>({0, 0, 0, 3});
       }},
      {"line.txt",
       [] {
         return ShapeWith<CCelLigne>({1, 2, 3, -4, 5.5, 0.1});
       }},
  };
}

} // namespace

TEST(ShapeCallFixtures, EachDisplayOptionSendsItsPartOnlyWhenItIsOne)
{
  const std::int64_t options[] = {0, 1, 2};
  for (const Fixture& fixture : Fixtures()) {
    const Sections expected = ReadFixture(fixture.file);
    for (std::int64_t contour : options) {
      for (std::int64_t surface : options) {
        SCOPED_TRACE(fixture.file + " AffContour " + std::to_string(contour) + " AffSurface " +
                     std::to_string(surface));
        const std::shared_ptr<CCellule> cell = fixture.make();
        const std::string wanted =
            expected.always + (surface == 1 ? expected.faces : "") + (contour == 1 ? expected.outline : "");
        EXPECT_EQ(RecordedDraw3D(*cell, contour, surface), wanted);
      }
    }
  }
}
