/*
 * Draws each shape's 2-D icon into a recording context and compares the exact call list, once as
 * built and once with the cell marked failed and every value changed. The expected strings hold
 * absolute coordinates for a cell whose top-left corner is (100, 40). The failed pass must add
 * only the error text after them, and the pen size set before drawing must still hold afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "doubles/RecordingDrawContext.h"
#include "shapes/CCelCube.h"
#include "shapes/CCelCyl.h"
#include "shapes/CCelLigne.h"
#include "shapes/CCelPlanX.h"
#include "shapes/CCelPlanY.h"
#include "shapes/CCelPlanZ.h"
#include "shapes/CCelPt.h"

namespace {

// Pairs a trace name with a maker of a new cell and the calls its icon must send.
struct Icon
{
  std::string name;
  std::function<std::shared_ptr<CCellule>()> make;
  std::vector<std::string> calls; // drawn in the cell whose top-left corner is (100, 40)
};

// The cells are new, so the first pass draws from their initial values.
std::vector<Icon> Icons()
{
  return {
      {"point",
       [] { return std::make_shared<CCelPt>(); },
       {"DrawLine(110, 42, 110, 58)", "DrawLine(102, 50, 118, 50)", "FillOval(105, 45, 10, 10)"}},
      {"line",
       [] { return std::make_shared<CCelLigne>(); },
       {"DrawLine(102, 58, 118, 43)", "DrawLine(102, 57, 118, 42)"}},
      {"plane X",
       [] { return std::make_shared<CCelPlanX>(); },
       {"DrawLine(102, 46, 102, 58)", "DrawLine(102, 58, 110, 54)", "DrawLine(110, 54, 110, 42)",
        "DrawLine(110, 42, 102, 46)", "DrawLine(106, 50, 117, 50)", "DrawLine(117, 50, 112, 48)",
        "DrawLine(117, 50, 112, 52)"}},
      {"plane Y",
       [] { return std::make_shared<CCelPlanY>(); },
       {"DrawLine(102, 58, 114, 58)", "DrawLine(114, 58, 118, 48)", "DrawLine(118, 48, 106, 48)",
        "DrawLine(106, 48, 102, 58)", "DrawLine(110, 54, 110, 41)", "DrawLine(110, 41, 108, 46)",
        "DrawLine(110, 41, 112, 46)"}},
      {"plane Z",
       [] { return std::make_shared<CCelPlanZ>(); },
       {"DrawLine(102, 42, 102, 54)", "DrawLine(102, 54, 118, 54)", "DrawLine(118, 54, 118, 42)",
        "DrawLine(118, 42, 102, 42)", "DrawLine(110, 48, 102, 58)", "DrawLine(102, 58, 107, 56)",
        "DrawLine(102, 58, 104, 53)"}},
      {"box",
       [] { return std::make_shared<CCelCube>(); },
       {"DrawLine(102, 58, 114, 58)", "DrawLine(114, 58, 114, 48)", "DrawLine(114, 48, 102, 48)",
        "DrawLine(102, 48, 102, 58)", "DrawLine(102, 48, 106, 42)", "DrawLine(106, 42, 118, 42)",
        "DrawLine(118, 42, 114, 48)", "DrawLine(118, 42, 118, 54)", "DrawLine(118, 54, 114, 58)"}},
      {"cylinder",
       [] { return std::make_shared<CCelCyl>(); },
       {"DrawOval(103, 42, 13, 6)", "DrawLine(103, 55, 106, 58)", "DrawLine(106, 58, 112, 58)",
        "DrawLine(112, 58, 115, 55)", "DrawLine(103, 45, 103, 55)", "DrawLine(115, 45, 115, 55)"}},
  };
}

} // namespace

TEST(ShapeIcons, ExactCallsAtTheCellsCornerWithTheErrorWordOnlyOnError)
{
  for (const Icon& icon : Icons()) {
    SCOPED_TRACE(icon.name);
    const std::shared_ptr<CCellule> cell = icon.make();
    RecordingDrawContext g;
    g.SetPenSize(2); // whatever the sheet left: the icon keeps it
    // Start the record empty so that only the icon's calls are compared.
    g.Clear();
    cell->Draw(g, 100, 40, 180, 60);
    EXPECT_EQ(g.Calls(), icon.calls);

    // The picture does not depend on the values; a failed calculation adds the word.
    cell->bError = true;
    for (std::size_t i = 0; i < cell->ValNum.size(); ++i)
      cell->ValNum[i] = 3.5;
    g.Clear();
    cell->Draw(g, 100, 40, 180, 60);
    std::vector<std::string> withError = icon.calls;
    // The error text comes last, at (120, 55) for this corner.
    withError.push_back("DrawText(\"erreur\", 120, 55)");
    EXPECT_EQ(g.Calls(), withError);
    // Drawing must leave the pen size that was set before it.
    EXPECT_EQ(g.PenSize(), 2);
  }
}
