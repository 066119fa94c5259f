#include <gtest/gtest.h>

#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <memory>

#include "WindowTestContext.h"
#include "platform/qt/WindowFrame.h"
#include "prefs/WindowFramePrefs.h"
#include "sheet/CTableau.h"
#include "sheetwindow/CTitreCol.h"
#include "sheetwindow/CTitreRangees.h"
#include "sheetwindow/Fenetre1.h"
#include "sheetwindow/SheetControl.h"

namespace {

// Counts the paints each of the watched widgets gets.
class PaintCounter : public QObject
{
public:
  explicit PaintCounter(std::initializer_list<QWidget*> widgets)
  {
    for (QWidget* widget : widgets)
      widget->installEventFilter(this);
  }
  int Of(const QWidget* widget) const { return counts_.value(widget); }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (event->type() == QEvent::Paint) ++counts_[watched];
    return QObject::eventFilter(watched, event);
  }

private:
  QHash<const QObject*, int> counts_;
};

class SheetWindowScrolling : public testing::Test
{
protected:
  SheetWindowScrolling()
  {
    OpenSheetWindowsAt(20, 50, 418, 418);
    window = Fenetre1::Create(test.Context());
  }

  // A wheel turn as the toolkit reports it, in eighths of a degree (120 a notch): positive
  // up and to the left.
  void Wheel(int eighthsX, int eighthsY)
  {
    QWheelEvent event(QPointF(100, 100), QPointF(100, 100), QPoint(), QPoint(eighthsX, eighthsY),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(window->TableauControl(), &event);
  }

  // The three copies of each offset, which must stay equal.
  void ExpectOffsets(std::int64_t x, std::int64_t y)
  {
    EXPECT_EQ(window->Tableau().Xpos, x);
    EXPECT_EQ(window->TitreCol()->Xpos, x);
    EXPECT_EQ(window->ScrollBarHori()->value(), x);
    EXPECT_EQ(window->Tableau().Ypos, y);
    EXPECT_EQ(window->TitreRangees()->Ypos, y);
    EXPECT_EQ(window->ScrollBarVert()->value(), y);
  }

  WindowTestContext test;
  Fenetre1* window = nullptr;
};

} // namespace

// A notch down scrolls one row, a notch across one pixel; touchpad fractions add up to whole
// notches; the view stops at either end of the range.
TEST_F(SheetWindowScrolling, TheWheelScrollsByRowsDownAndPixelsAcross)
{
  Wheel(0, -120);
  ExpectOffsets(0, 20);
  for (int i = 0; i < 4; ++i)
    Wheel(0, -30);
  ExpectOffsets(0, 40);
  Wheel(0, 360);
  ExpectOffsets(0, 0);
  Wheel(-120, 0);
  ExpectOffsets(1, 0);
  Wheel(-240, -120);
  ExpectOffsets(3, 20);
  Wheel(0, -120 * 1000);
  ExpectOffsets(3, 3660);
  Wheel(120 * 5000, 0);
  ExpectOffsets(0, 3660);
}

// The bars move the grid and their strip, and only along their own axis.
TEST_F(SheetWindowScrolling, TheBarsMoveTheGridAndTheirStrip)
{
  window->ScrollBarHori()->setValue(400);
  ExpectOffsets(400, 0);
  window->ScrollBarVert()->triggerAction(QAbstractSlider::SliderPageStepAdd);
  ExpectOffsets(400, 340);
  window->ScrollBarVert()->triggerAction(QAbstractSlider::SliderSingleStepSub);
  ExpectOffsets(400, 330);
}

// However the view moves, it moves in one step: the grid repaints once, and so does the strip
// of each axis that moved, never a second time for the same move.
TEST_F(SheetWindowScrolling, EveryMoveRepaintsTheGridAndStripsOnce)
{
  const struct
  {
    const char* what;
    std::function<void(Fenetre1&)> before;
    std::function<void(Fenetre1&)> move;
    std::int64_t x, y;
  } cases[] = {
      {"a notch down", [](Fenetre1&) {}, [this](Fenetre1&) { Wheel(0, -120); }, 0, 20},
      {"a notch across and down", [](Fenetre1&) {}, [this](Fenetre1&) { Wheel(-120, -120); }, 1, 20},
      {"a notch up at the top", [](Fenetre1&) {}, [this](Fenetre1&) { Wheel(0, 120); }, 0, 0},
      {"the horizontal bar", [](Fenetre1&) {}, [](Fenetre1& w) { w.ScrollBarHori()->setValue(400); }, 400, 0},
      {"a page down the vertical bar", [](Fenetre1&) {},
       [](Fenetre1& w) { w.ScrollBarVert()->triggerAction(QAbstractSlider::SliderPageStepAdd); }, 0, 340},
      {"a smaller document read into a scrolled window",
       [](Fenetre1& w) {
         w.ScrollBarHori()->setValue(400);
         w.ScrollBarVert()->setValue(340);
       },
       [](Fenetre1& w) {
         w.Tableau().InitTableau(10, 5, 20, 80);
         w.SetScrollRanges();
       },
       0, 0},
  };
  window->SubWindow()->close();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    window = Fenetre1::Create(test.Context());
    c.before(*window);
    const std::int64_t x = window->Tableau().Xpos;
    const std::int64_t y = window->Tableau().Ypos;
    // Paints the toolkit has put off (showing the window) are not the move's.
    QApplication::processEvents();
    const PaintCounter paints{window->TableauControl(), window->TitreCol(), window->TitreRangees()};
    c.move(*window);
    ExpectOffsets(c.x, c.y);
    EXPECT_EQ(paints.Of(window->TableauControl()), 1);
    const int columnStrip = paints.Of(window->TitreCol());
    EXPECT_TRUE(c.x != x ? columnStrip == 1 : columnStrip <= 1) << "column strip painted " << columnStrip;
    const int rowStrip = paints.Of(window->TitreRangees());
    EXPECT_TRUE(c.y != y ? rowStrip == 1 : rowStrip <= 1) << "row strip painted " << rowStrip;
    window->SubWindow()->close();
  }
}

// A larger window shows more of the sheet: the ranges shrink, and a view scrolled to the end
// comes back within them; a smaller one lets the bars reach the new last rows and columns.
TEST_F(SheetWindowScrolling, ResizingRefitsTheRanges)
{
  window->ScrollBarHori()->setValue(3637);
  window->ScrollBarVert()->setValue(3660);
  WindowFrame{20, 50, 618, 818}.ApplyTo(*window);
  EXPECT_EQ(window->TableauControl()->size(), QSize(763, 540));
  EXPECT_EQ(window->ScrollBarHori()->maximum(), 4000 - 763);
  EXPECT_EQ(window->ScrollBarHori()->pageStep(), 763);
  EXPECT_EQ(window->ScrollBarVert()->maximum(), 4000 - 540);
  ExpectOffsets(4000 - 763, 4000 - 540);

  WindowFrame{20, 50, 200, 300}.ApplyTo(*window);
  EXPECT_EQ(window->ScrollBarVert()->maximum(), 4000 - 122);
  window->ScrollBarVert()->setValue(window->ScrollBarVert()->maximum());
  ExpectOffsets(4000 - 763, 4000 - 122);

  // A document read into the window starts at its top-left corner.
  window->Tableau().InitTableau(10, 5, 20, 80);
  window->SetScrollRanges();
  EXPECT_EQ(window->ScrollBarHori()->maximum(), 155);
  EXPECT_EQ(window->ScrollBarVert()->maximum(), 78);
  ExpectOffsets(0, 0);
}

// A window opened and closed ten times stays where it was; one moved and resized leaves its
// frame to the next.
TEST_F(SheetWindowScrolling, TheFrameDoesNotDriftOverOpeningsAndClosings)
{
  window->SubWindow()->close();
  OpenSheetWindowsAt(37, 45, 444, 333);
  for (int i = 0; i < 10; ++i) {
    Fenetre1* again = Fenetre1::Create(test.Context());
    EXPECT_EQ(again->size(), QSize(444, 333));
    EXPECT_EQ(again->SubWindow()->pos(), QPoint(37, 45));
    again->SubWindow()->close();
  }
  EXPECT_EQ(PrefFenetreLeft, 37);
  EXPECT_EQ(PrefFenetreTop, 45);
  EXPECT_EQ(PrefFenetreHeight, 333);
  EXPECT_EQ(PrefFenetreWidth, 444);

  Fenetre1* moved = Fenetre1::Create(test.Context());
  WindowFrame{100, 120, 300, 500}.ApplyTo(*moved);
  moved->SubWindow()->close();
  Fenetre1* next = Fenetre1::Create(test.Context());
  EXPECT_EQ(next->SubWindow()->pos(), QPoint(100, 120));
  EXPECT_EQ(next->size(), QSize(500, 300));
}

// Two documents in one frame: the second opens over the first, each with its own sheet.
TEST_F(SheetWindowScrolling, TwoWindowsOnOneFrameKeepTheirOwnSheets)
{
  Fenetre1* second = Fenetre1::Create(test.Context());
  EXPECT_EQ(test.area->subWindowList().size(), 2);
  EXPECT_EQ(second->SubWindow()->pos(), window->SubWindow()->pos());
  EXPECT_NE(second->Sheet(), window->Sheet());
  QTest::keyClicks(second->Saisie(), "42");
  QTest::keyClick(second->Saisie(), Qt::Key_Return);
  second->ScrollBarVert()->setValue(100);
  EXPECT_NE(second->Tableau().Data.At(1, 1), nullptr);
  EXPECT_EQ(window->Tableau().Data.At(1, 1), nullptr);
  ExpectOffsets(0, 0);
}

// A sheet kept after its window closed (a 3-D view keeps it) still calculates and takes
// clicks, with no window listening.
TEST_F(SheetWindowScrolling, ASheetLivesOnAfterItsWindowCloses)
{
  QTest::keyClicks(window->Saisie(), "=1+2");
  QTest::keyClick(window->Saisie(), Qt::Key_Return);
  const std::shared_ptr<CTableau> sheet = window->Sheet();
  sheet->Modif = false;
  ASSERT_TRUE(window->SubWindow()->close());
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(test.area->subWindowList().isEmpty());

  sheet->Data.At(1, 1)->SetTEXT("=2+2", 0);
  sheet->Calcul();
  EXPECT_EQ(sheet->Data.At(1, 1)->GetValNum(0), 4);
  sheet->Event_MouseDown(90, 30);
  sheet->EditCell(2, 2);
  EXPECT_EQ(sheet->xCell, 2);
}
