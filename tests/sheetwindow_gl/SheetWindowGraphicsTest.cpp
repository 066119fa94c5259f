#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QMdiArea>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <memory>

#include "TestOutput.h"
#include "WindowTestContext.h"
#include "sheet/CTableau.h"
#include "sheetwindow/Fenetre1.h"
#include "view3d/qt/Graph3DSurface.h"
#include "view3d/qt/WindGraph3D.h"

namespace {

class SheetWindowGraphics : public testing::Test
{
protected:
  ~SheetWindowGraphics() override
  {
    for (WindGraph3D* view : Views())
      view->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  QList<WindGraph3D*> Views() const { return test.area->findChildren<WindGraph3D*>(); }

  // The view as the X server shows it now, cut from its frame window: asking a view inside
  // the frame for a window id of its own would make it a native window.
  static QImage Shown(QWidget* view)
  {
    const QPoint at = view->mapTo(view->window(), QPoint(0, 0));
    return view->screen()
        ->grabWindow(view->window()->winId(), at.x(), at.y(), view->width(), view->height())
        .toImage();
  }

  WindowTestContext test;
};

// Graphics collects the bounds and opens a view of the sheet as it stands, uncalculated;
// each Graphics opens one more, and the views stay when the sheet window closes.
TEST_F(SheetWindowGraphics, EachGraphicsOpensAViewThatOutlivesTheSheetWindow)
{
  Fenetre1* window = Fenetre1::Create(test.Context());
  QPointer<Fenetre1> watch(window);
  std::weak_ptr<CTableau> sheet = window->Sheet();
  EXPECT_EQ(window->MenuCommands().Run(Command::CellulesNouveauCube), false);
  EXPECT_EQ(window->MenuCommands().Run(Command::OptionsGraphique), true);
  EXPECT_EQ(sheet.lock()->Xmaxi, 5) << "the bounds of the 10-long box about the origin";
  EXPECT_EQ(window->MenuCommands().Run(Command::OptionsGraphique), true);
  EXPECT_FALSE(sheet.lock()->bCalcul) << "Graphics does not calculate";

  const QList<WindGraph3D*> views = Views();
  ASSERT_EQ(views.size(), 2);
  QPointer<WindGraph3D> first = views[0];
  QPointer<WindGraph3D> second = views[1];
  for (WindGraph3D* view : views) {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(view));
    EXPECT_EQ(view->Core().oTableau, sheet.lock());
  }
  SaveTestPicture(test.frame, "sheet-window-and-views");

  window->Tableau().Modif = false; // no question on the way out
  EXPECT_EQ(window->MenuCommands().Run(Command::FichierFermer), false);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(watch.isNull()) << "the sheet window is gone";
  ASSERT_FALSE(first.isNull());
  ASSERT_FALSE(second.isNull());
  EXPECT_TRUE(first->isVisible());
  EXPECT_TRUE(second->isVisible());
  EXPECT_FALSE(sheet.expired()) << "the views keep the sheet";

  first->close();
  second->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(sheet.expired());
}

TEST_F(SheetWindowGraphics, GraphicsOnASheetWithoutShapesStillOpensAView)
{
  Fenetre1* window = Fenetre1::Create(test.Context());
  EXPECT_EQ(window->MenuCommands().Run(Command::OptionsGraphique), true);
  ASSERT_EQ(Views().size(), 1);
  EXPECT_TRUE(QTest::qWaitForWindowExposed(Views()[0]));
}

// The window's Calculate renders its open views again: an edited shape shows at once.
TEST_F(SheetWindowGraphics, CalculateShowsTheNewValuesInTheOpenViews)
{
  Fenetre1* window = Fenetre1::Create(test.Context());
  window->MenuCommands().Run(Command::CellulesNouveauCube);
  window->MenuCommands().Run(Command::OptionsGraphique);
  ASSERT_EQ(Views().size(), 1);
  WindGraph3D* view = Views()[0];
  ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
  QImage before;
  ASSERT_TRUE(QTest::qWaitFor([&] {
    before = Shown(view);
    QTest::qWait(20);
    return Shown(view) == before;
  }));

  // As the palette edits a parameter: the text only, shown after the next calculation.
  window->Tableau().Data.At(1, 1)->SetTEXT("20", 6);
  QTest::qWait(50);
  EXPECT_EQ(Shown(view), before) << "nothing new to show before the calculation";
  EXPECT_EQ(window->MenuCommands().Run(Command::OptionsCalcul), true);
  EXPECT_TRUE(QTest::qWaitFor([&] { return Shown(view) != before; }));
}

} // namespace
