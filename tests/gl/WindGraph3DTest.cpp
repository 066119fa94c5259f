#include "view3d/qt/WindGraph3D.h"

#include <QAction>
#include <QDir>
#include <QFrame>
#include <QImage>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "doubles/RecordingMenuItemStates.h"
#include "prefs/WindowFramePrefs.h"
#include "shapes/CCelCube.h"
#include "shapes/CCelCyl.h"
#include "shapes/CCelPt.h"
#include "sheet/CTableau.h"
#include "view3d/qt/Graph3DSurface.h"
#include "view3d/qt/ToolStripSymbols.h"

namespace {

std::shared_ptr<CCellule> DefaultBox()
{
  return std::make_shared<CCelCube>();
}

// A new sheet holding the cell in its first slot, calculated.
std::shared_ptr<CTableau> SheetWith(std::shared_ptr<CCellule> cell)
{
  auto sheet = std::make_shared<CTableau>();
  sheet->InitTableau(200, 50, 20, 80);
  if (cell) sheet->Data.Store(1, 1, std::move(cell));
  sheet->Calcul();
  return sheet;
}

// Keeps a picture for a person to look at, when the test run gives a folder for them.
void SaveScreenshot(const QImage& image, const char* name)
{
  const QByteArray folder = qgetenv("CUBENOR_TEST_OUTPUT");
  if (folder.isEmpty()) return;
  QDir().mkpath(QString::fromLocal8Bit(folder));
  image.save(QString::fromLocal8Bit(folder) + "/" + name + ".png");
}

bool IsWhite(QRgb pixel)
{
  return qRed(pixel) == 255 && qGreen(pixel) == 255 && qBlue(pixel) == 255;
}

bool IsPaleYellow(QRgb pixel)
{
  return qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) < qRed(pixel) - 30;
}

bool IsBlack(QRgb pixel)
{
  return qRed(pixel) < 60 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

int CountPixels(const QImage& image, bool (*test)(QRgb))
{
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x)
      count += test(image.pixel(x, y)) ? 1 : 0;
  }
  return count;
}

class WindGraph3DTest : public testing::Test
{
protected:
  void SetUp() override
  {
    PrefGraph3DLeft = WindowFrameDefaults::Graph3DLeft;
    PrefGraph3DTop = WindowFrameDefaults::Graph3DTop;
    PrefGraph3DHeight = WindowFrameDefaults::Graph3DHeight;
    PrefGraph3DWidth = WindowFrameDefaults::Graph3DWidth;
  }

  void TearDown() override
  {
    if (view) view->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  WindGraph3D* Open(std::shared_ptr<CTableau> sheet)
  {
    view = WindGraph3D::Open(std::move(sheet));
    EXPECT_TRUE(QTest::qWaitForWindowExposed(view));
    return view;
  }

  QImage Picture() { return view->Surface()->grabFramebuffer(); }

  QPointer<WindGraph3D> view;
};

TEST_F(WindGraph3DTest, OpensAtTheSavedFrameWithTheToolStripAtTheLeft)
{
  Open(SheetWith(nullptr));
  EXPECT_EQ(view->windowTitle(), "Graphique");
  EXPECT_EQ(view->geometry(), QRect(80, 50, 459, 380));
  EXPECT_EQ(view->Rectangle1()->geometry(), QRect(0, 0, 46, 380));
  EXPECT_EQ(view->Surface()->geometry(), QRect(46, 0, 413, 377));
  EXPECT_EQ(view->Placard1()->geometry(), QRect(46, 0, 4, 377));

  struct Button
  {
    QToolButton* button;
    QRect frame;
  };
  const Button buttons[] = {
      {view->gauche(), {0, 93, 22, 22}},    {view->droite(), {23, 93, 22, 22}},
      {view->haut(), {11, 70, 22, 22}},     {view->bas(), {11, 116, 22, 22}},
      {view->RotXmoins(), {1, 49, 20, 20}}, {view->rotXplus(), {23, 49, 20, 20}},
      {view->rotYmoins(), {1, 28, 20, 20}}, {view->rotYplus(), {1, 7, 20, 20}},
      {view->loupeplus(), {23, 7, 20, 20}}, {view->loupemoins(), {23, 28, 20, 20}},
  };
  for (const Button& b : buttons) {
    SCOPED_TRACE(b.button->objectName().toStdString());
    EXPECT_EQ(b.button->geometry(), b.frame);
    EXPECT_EQ(b.button->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(b.button->isVisible());
    EXPECT_TRUE(b.button->text().isEmpty());
    EXPECT_FALSE(b.button->icon().isNull());
    EXPECT_EQ(b.button->arrowType(), Qt::NoArrow);
  }
  // The placard lies over the surface's first columns.
  const QObjectList& children = view->children();
  EXPECT_GT(children.indexOf(view->Placard1()), children.indexOf(view->Surface()));

  view->resize(600, 500);
  QCoreApplication::processEvents();
  EXPECT_EQ(view->Rectangle1()->geometry(), QRect(0, 0, 46, 500));
  EXPECT_EQ(view->Surface()->geometry(), QRect(46, 0, 554, 497));
  EXPECT_EQ(view->Placard1()->geometry(), QRect(46, 0, 4, 497));
  EXPECT_EQ(view->gauche()->geometry(), QRect(0, 93, 22, 22));
}

bool Inked(QRgb pixel)
{
  return qAlpha(pixel) > 0;
}

bool MostlyInked(QRgb pixel)
{
  return qAlpha(pixel) > 128;
}

// Each face its own symbol, drawn anew for two device pixels a point rather than enlarged.
TEST_F(WindGraph3DTest, EachButtonShowsItsOwnSymbolSharpAtTwoPixelsAPoint)
{
  Open(SheetWith(nullptr));
  using Symbol = ToolStripSymbols::Symbol;
  const std::pair<QToolButton*, Symbol> buttons[] = {
      {view->gauche(), Symbol::PanLeft},       {view->droite(), Symbol::PanRight},
      {view->haut(), Symbol::PanUp},           {view->bas(), Symbol::PanDown},
      {view->RotXmoins(), Symbol::TurnXMinus}, {view->rotXplus(), Symbol::TurnXPlus},
      {view->rotYmoins(), Symbol::TurnYMinus}, {view->rotYplus(), Symbol::TurnYPlus},
      {view->loupeplus(), Symbol::ZoomIn},     {view->loupemoins(), Symbol::ZoomOut},
  };
  constexpr int kSide = ToolStripSymbols::kSide;
  constexpr int kZoom = 6;
  // Every face at one and at two pixels a point, enlarged for a person to look at.
  QImage sheet(std::size(buttons) * (kSide + 4) * kZoom, (2 * kSide + 8) * kZoom, QImage::Format_ARGB32);
  sheet.fill(QColor(193, 193, 204));
  QPainter sheetPainter(&sheet);
  std::vector<QImage> faces;
  for (const auto& [button, symbol] : buttons) {
    SCOPED_TRACE(button->objectName().toStdString());
    EXPECT_EQ(button->iconSize(), QSize(kSide, kSide));
    const QImage single = button->icon().pixmap(QSize(kSide, kSide), 1.0).toImage();
    const QImage twice = button->icon().pixmap(QSize(kSide, kSide), 2.0).toImage();
    ASSERT_EQ(single.size(), QSize(kSide, kSide));
    ASSERT_EQ(twice.size(), QSize(2 * kSide, 2 * kSide));

    QImage drawnTwice(2 * kSide, 2 * kSide, QImage::Format_ARGB32_Premultiplied);
    drawnTwice.setDevicePixelRatio(2);
    drawnTwice.fill(Qt::transparent);
    QPainter painter(&drawnTwice);
    ToolStripSymbols::Paint(painter, symbol);
    painter.end();
    EXPECT_EQ(twice.convertToFormat(QImage::Format_ARGB32_Premultiplied), drawnTwice);

    EXPECT_GT(CountPixels(single, MostlyInked), 20) << "an empty face";
    // Nothing on the outermost pixels, which the frames of the smaller buttons touch.
    EXPECT_EQ(CountPixels(single.copy(1, 1, kSide - 2, kSide - 2), Inked), CountPixels(single, Inked));
    for (const QImage& other : faces)
      EXPECT_NE(single, other) << "the same face as another button";
    faces.push_back(single);

    const int left = static_cast<int>(faces.size() - 1) * (kSide + 4) * kZoom;
    sheetPainter.drawImage(QRect(left, 0, kSide * kZoom, kSide * kZoom), single);
    sheetPainter.drawImage(QRect(left, (kSide + 4) * kZoom, kSide * kZoom, kSide * kZoom), twice);
  }
  sheetPainter.end();
  SaveScreenshot(sheet, "view3d-button-symbols");
}

TEST_F(WindGraph3DTest, ClosingStoresTheFrameForTheNextView)
{
  PrefGraph3DLeft = 120;
  PrefGraph3DTop = 90;
  PrefGraph3DHeight = 300;
  PrefGraph3DWidth = 400;
  Open(SheetWith(nullptr));
  EXPECT_EQ(view->geometry(), QRect(120, 90, 400, 300));

  view->setGeometry(130, 140, 500, 350);
  QCoreApplication::processEvents();
  const QRect moved = view->geometry();
  EXPECT_FALSE(view->_FichierFermer_Action());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(view.isNull()) << "a closed view goes, with its hold on the sheet";
  EXPECT_EQ(PrefGraph3DLeft, moved.x());
  EXPECT_EQ(PrefGraph3DTop, moved.y());
  EXPECT_EQ(PrefGraph3DHeight, moved.height());
  EXPECT_EQ(PrefGraph3DWidth, moved.width());

  Open(SheetWith(nullptr));
  EXPECT_EQ(view->geometry(), moved);
}

TEST_F(WindGraph3DTest, KeepsItsSheetAliveAndIgnoresKeys)
{
  auto sheet = SheetWith(DefaultBox());
  std::weak_ptr<CTableau> watch = sheet;
  Open(std::move(sheet));
  EXPECT_FALSE(watch.expired());

  const X3Core::X3Quaternion before = view->Core().Rotation;
  QTest::keyClick(view, Qt::Key_Left);
  QTest::keyClick(view, 'a');
  EXPECT_FALSE(view->Event_KeyDown("a"));
  EXPECT_EQ(view->Core().Rotation.W, before.W);
  EXPECT_EQ(view->Core().PanZoom().x, 0);

  view->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(watch.expired());
}

TEST_F(WindGraph3DTest, TwoViewsOnOneSheetKeepTheirOwnTurnsAndPans)
{
  auto sheet = SheetWith(DefaultBox());
  Open(sheet);
  QPointer<WindGraph3D> second = WindGraph3D::Open(sheet);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(second));
  EXPECT_EQ(second->geometry(), view->geometry()) << "every view opens at the saved frame";
  const QImage fitted = second->Surface()->grabFramebuffer();

  QTest::mouseClick(view->rotYplus(), Qt::LeftButton);
  QTest::mouseClick(view->gauche(), Qt::LeftButton);
  EXPECT_NE(Picture(), fitted);
  EXPECT_EQ(second->Surface()->grabFramebuffer(), fitted);
  EXPECT_EQ(second->Core().PanZoom().x, 0);

  // Closing one leaves the other drawing the sheet.
  view->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(second->Surface()->grabFramebuffer(), fitted);

  // The view closed last sets where the next one opens.
  second->move(second->pos() + QPoint(30, 20));
  QCoreApplication::processEvents();
  const QRect last = second->geometry();
  ASSERT_NE(last.x(), PrefGraph3DLeft) << "the first view stored another frame";
  second->close();
  EXPECT_EQ(PrefGraph3DLeft, last.x());
  EXPECT_EQ(PrefGraph3DTop, last.y());
}

// The window's members go before its child widgets; the surface must still find its core
// then, and a render asked for just before must find nothing gone. Run under AddressSanitizer.
TEST_F(WindGraph3DTest, ViewsOpenAndGoCleanlyAlsoWithARenderPending)
{
  auto sheet = SheetWith(DefaultBox());
  for (int round = 0; round < 3; ++round) {
    Open(sheet);
    QTest::mouseClick(view->rotYplus(), Qt::LeftButton);
    view->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(view.isNull());
  }

  Open(sheet);
  QTest::mouseClick(view->loupeplus(), Qt::LeftButton);
  delete view.data();
  QCoreApplication::processEvents();
  EXPECT_EQ(sheet.use_count(), 1) << "the view let go of its sheet";

  // A view deleted before it was ever shown, its render requests still queued.
  auto* hidden = new WindGraph3D;
  hidden->Core().oTableau = sheet;
  hidden->Core().gauche_Action();
  delete hidden;
  QCoreApplication::processEvents();
  EXPECT_EQ(sheet.use_count(), 1);
}

TEST_F(WindGraph3DTest, EnablesTheCloseItemOfTheMenuBar)
{
  Open(SheetWith(nullptr));
  RecordingMenuItemStates items;
  view->Event_EnableMenuItems(items);
  EXPECT_EQ(items.states, (std::map<Command, bool>{{Command::FichierFermer, true}}));
  EXPECT_EQ(view->MenuCommands().Commands(), std::vector<Command>{Command::FichierFermer});
}

TEST_F(WindGraph3DTest, ButtonsAndWheelStepTheView)
{
  Open(SheetWith(DefaultBox()));
  QTest::mouseClick(view->haut(), Qt::LeftButton);
  EXPECT_EQ(view->Core().PanZoom().y, static_cast<float>(0.1 * 10));

  // One notch down moves the scene up by 1% of its Y extent.
  QWheelEvent down(QPointF(50, 50), view->Surface()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
                   Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(view->Surface(), &down);
  EXPECT_FLOAT_EQ(view->Core().PanZoom().y, static_cast<float>(0.1 * 10) + static_cast<float>(0.01 * 10));

  // Alt with the vertical wheel zooms, also when X11 hands the turn over as horizontal.
  view->Core().SetAltKeyQuery([] { return true; });
  QWheelEvent altDown(QPointF(50, 50), view->Surface()->mapToGlobal(QPointF(50, 50)), QPoint(),
                      QPoint(-120, 0), Qt::NoButton, Qt::AltModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(view->Surface(), &altDown);
  EXPECT_EQ(view->Core().PanZoom().z, static_cast<float>(-0.01 * 1 * 10));
}

TEST_F(WindGraph3DTest, ShowsABoxInPaleYellowWithBlackOutlines)
{
  Open(SheetWith(DefaultBox()));
  const QImage picture = Picture();
  SaveScreenshot(picture, "view3d-box");
  ASSERT_FALSE(picture.isNull());
  const QRgb centre = picture.pixel(picture.width() / 2, picture.height() / 2);
  EXPECT_TRUE(IsPaleYellow(centre)) << std::hex << centre;
  EXPECT_GT(CountPixels(picture, IsBlack), 100);
  EXPECT_TRUE(IsWhite(picture.pixel(2, 2))) << "the background is white";
  // The whole window as the X server shows it: strip, placard and surface composed.
  QCoreApplication::processEvents();
  SaveScreenshot(view->screen()->grabWindow(view->winId()).toImage(), "view3d-box-window");
}

// The first pixel that is not background on each row, coming from one side: where an edge
// of the box lies over its own face, the outline must win, not the face behind it.
QRgb FirstDrawnPixel(const QImage& picture, int y, bool fromTheLeft)
{
  for (int i = 0; i < picture.width(); ++i) {
    const QRgb pixel = picture.pixel(fromTheLeft ? i : picture.width() - 1 - i, y);
    if (!IsWhite(pixel)) return pixel;
  }
  return qRgb(255, 255, 255);
}

// Faces and outlines lie at the same depth; without the faces pushed back, the side edges
// of the front face show dotted.
TEST_F(WindGraph3DTest, TheSideEdgesOfABoxShowWhole)
{
  Open(SheetWith(DefaultBox()));
  const QImage picture = Picture();
  SaveScreenshot(picture, "view3d-box-side-edges");
  int top = -1;
  int bottom = -1;
  for (int y = 0; y < picture.height(); ++y) {
    if (IsWhite(FirstDrawnPixel(picture, y, true))) continue;
    if (top < 0) top = y;
    bottom = y;
  }
  ASSERT_GT(bottom - top, 50) << "the box fills a good part of the view";
  // The front face's side edges make up the box's sides below the thin top face; keep off
  // the corners, where the edges meet the top and bottom ones.
  int checked = 0;
  std::string broken;
  for (int y = top + (bottom - top) / 5; y <= bottom - (bottom - top) / 10; ++y) {
    for (const bool fromTheLeft : {true, false}) {
      ++checked;
      if (!IsBlack(FirstDrawnPixel(picture, y, fromTheLeft)))
        broken += " " + std::to_string(y) + (fromTheLeft ? "L" : "R");
    }
  }
  EXPECT_TRUE(broken.empty()) << "rows where the face shows through the edge, of " << checked << ":"
                              << broken;
}

// Faces are blended; were their alpha kept in the surface's framebuffer, the view would
// composite as see-through.
TEST_F(WindGraph3DTest, TheFramebufferStaysOpaque)
{
  Open(SheetWith(DefaultBox()));
  Graph3DSurface* surface = view->Surface();
  surface->grabFramebuffer();
  surface->makeCurrent();
  const int width = surface->width() * surface->devicePixelRatio();
  const int height = surface->height() * surface->devicePixelRatio();
  for (const QPoint at : {QPoint(width / 2, height / 2), QPoint(2, 2)}) {
    unsigned char rgba[4] = {};
    surface->context()->functions()->glReadPixels(at.x(), at.y(), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    EXPECT_EQ(rgba[3], 255) << at.x() << ", " << at.y();
  }
  surface->doneCurrent();
}

// A change the sheet does not announce (one cell calculated on its own) shows when the
// window is next painted, which renders the surface again.
TEST_F(WindGraph3DTest, PaintingTheWindowShowsTheSheetAsItIsNow)
{
  auto sheet = SheetWith(nullptr);
  Open(sheet);
  const QPoint surfaceCentre = view->Surface()->geometry().center();
  auto shownCentre = [this, surfaceCentre] {
    return view->screen()->grabWindow(view->winId()).toImage().pixel(surfaceCentre);
  };
  ASSERT_TRUE(QTest::qWaitFor([&] { return IsWhite(shownCentre()); }));

  sheet->Data.Store(1, 1, DefaultBox());
  sheet->CalculCell(1, 1);
  view->repaint();
  EXPECT_TRUE(QTest::qWaitFor([&] { return IsPaleYellow(shownCentre()); })) << std::hex << shownCentre();
}

// A calculation asks the sheet for a repaint, and every open view renders again: a view
// never shows older values than the grid.
TEST_F(WindGraph3DTest, CalculatingTheSheetRendersItsViewsAgain)
{
  auto sheet = SheetWith(nullptr);
  Open(sheet);
  QPointer<WindGraph3D> second = WindGraph3D::Open(sheet);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(second));
  auto centreOf = [](WindGraph3D* v) {
    const QPoint centre = v->Surface()->geometry().center();
    return v->screen()->grabWindow(v->winId()).toImage().pixel(centre);
  };
  ASSERT_TRUE(QTest::qWaitFor([&] { return IsWhite(centreOf(view)) && IsWhite(centreOf(second)); }));

  sheet->Data.Store(1, 1, DefaultBox());
  QTest::qWait(50);
  EXPECT_TRUE(IsWhite(centreOf(view))) << "nothing asked for a render yet";
  sheet->Calcul();
  EXPECT_TRUE(QTest::qWaitFor([&] { return IsPaleYellow(centreOf(view)); }));
  EXPECT_TRUE(QTest::qWaitFor([&] { return IsPaleYellow(centreOf(second)); }));

  // A closed view hears nothing more from the sheet it kept.
  second->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(second.isNull());
  sheet->Calcul();
  QCoreApplication::processEvents();
}

// Groups of touching dark pixels: an unbroken outline is one group, a dotted one many.
int DarkPixelGroups(const QImage& image)
{
  std::vector<bool> seen(static_cast<std::size_t>(image.width() * image.height()), false);
  auto index = [&image](int x, int y) { return static_cast<std::size_t>(y * image.width() + x); };
  int groups = 0;
  std::vector<QPoint> pending;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (seen[index(x, y)] || !IsBlack(image.pixel(x, y))) continue;
      ++groups;
      seen[index(x, y)] = true;
      pending.push_back({x, y});
      while (!pending.empty()) {
        const QPoint p = pending.back();
        pending.pop_back();
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = p.x() + dx;
            const int ny = p.y() + dy;
            if (nx < 0 || ny < 0 || nx >= image.width() || ny >= image.height()) continue;
            if (seen[index(nx, ny)] || !IsBlack(image.pixel(nx, ny))) continue;
            seen[index(nx, ny)] = true;
            pending.push_back({nx, ny});
          }
        }
      }
    }
  }
  return groups;
}

int CountShapePixels(const QImage& image)
{
  return image.width() * image.height() - CountPixels(image, IsWhite);
}

// What a user sees after typing a new box and a new cylinder, both at their defaults and so
// about the same centre: the cylinder with the box's ends showing through its sides, every
// edge drawn as an unbroken line.
TEST_F(WindGraph3DTest, ShowsADefaultBoxAndCylinderWithWholeOutlines)
{
  Open(SheetWith(std::make_shared<CCelCyl>()));
  const QImage cylinder = Picture();
  view->close();
  Open(SheetWith(DefaultBox()));
  const QImage box = Picture();
  view->close();

  auto sheet = SheetWith(DefaultBox());
  sheet->Data.Store(1, 2, std::make_shared<CCelCyl>());
  sheet->Calcul();
  Open(sheet);
  const QImage both = Picture();
  SaveScreenshot(both, "view3d-box-and-cylinder");
  QCoreApplication::processEvents();
  SaveScreenshot(view->screen()->grabWindow(view->winId()).toImage(), "view3d-box-and-cylinder-window");

  // Both shapes take the same scene bounds, so the same camera: each covers ground the other does not.
  EXPECT_GT(CountShapePixels(both), CountShapePixels(cylinder));
  EXPECT_GT(CountShapePixels(both), CountShapePixels(box));
  EXPECT_TRUE(IsPaleYellow(both.pixel(both.width() / 2, both.height() / 2)));
  // Dotted edges, where the faces fight the outlines for depth, make dozens of groups.
  EXPECT_LE(DarkPixelGroups(both), 6) << "the outlines are unbroken lines";
}

TEST_F(WindGraph3DTest, AnEmptySheetShowsWhite)
{
  Open(SheetWith(nullptr));
  const QImage picture = Picture();
  SaveScreenshot(picture, "view3d-empty");
  EXPECT_EQ(CountPixels(picture, IsWhite), picture.width() * picture.height());
}

TEST_F(WindGraph3DTest, DraggingTurnsThePicture)
{
  Open(SheetWith(DefaultBox()));
  const QImage before = Picture();
  QWidget* surface = view->Surface();
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(100, 100), surface->mapToGlobal(QPointF(100, 100)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(surface, &press);
  for (int step = 1; step <= 30; ++step) {
    const QPointF at(100 + step, 100 + step / 2);
    QMouseEvent move(QEvent::MouseMove, at, surface->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(surface, &move);
  }
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(130, 115), surface->mapToGlobal(QPointF(130, 115)),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(surface, &release);
  const QImage after = Picture();
  SaveScreenshot(after, "view3d-box-dragged");
  EXPECT_NE(before, after);
  EXPECT_EQ(view->Core().MousePrevX, 130);
  EXPECT_EQ(view->Core().MousePrevY, 115);
}

TEST_F(WindGraph3DTest, ResizingForgetsThePans)
{
  Open(SheetWith(DefaultBox()));
  const QSize size = view->size();
  const QImage fitted = Picture();
  QTest::mouseClick(view->droite(), Qt::LeftButton);
  QTest::mouseClick(view->loupeplus(), Qt::LeftButton);
  const QImage panned = Picture();
  SaveScreenshot(panned, "view3d-box-panned");
  EXPECT_NE(panned, fitted);

  view->resize(size + QSize(40, 30));
  QCoreApplication::processEvents();
  view->resize(size);
  QCoreApplication::processEvents();
  const QImage again = Picture();
  SaveScreenshot(again, "view3d-box-after-resize");
  EXPECT_EQ(again, fitted);
}

// New display options from the options dialog show at once in every view of the sheet,
// without a calculation or a click: here faces off, the outline alone.
TEST_F(WindGraph3DTest, NewDisplayOptionsShowInEveryViewAtOnce)
{
  auto sheet = SheetWith(DefaultBox());
  Open(sheet);
  QPointer<WindGraph3D> second = WindGraph3D::Open(sheet);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(second));
  // The surface as the X server shows it, without the tool strip's symbols and the placard.
  auto shown = [](WindGraph3D* v) {
    return v->screen()->grabWindow(v->winId()).toImage().copy(v->Surface()->geometry().adjusted(8, 0, 0, 0));
  };
  auto centreOf = [&shown](WindGraph3D* v) {
    const QImage surface = shown(v);
    return surface.pixel(surface.width() / 2, surface.height() / 2);
  };
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return IsPaleYellow(centreOf(view)) && IsPaleYellow(centreOf(second)); }));

  sheet->SetDisplayOptions({sheet->LargColonnes, sheet->HautRangees, 1, 0, 0});
  EXPECT_TRUE(QTest::qWaitFor([&] { return IsWhite(centreOf(view)) && IsWhite(centreOf(second)); }))
      << "the faces are gone from both views";
  EXPECT_GT(CountPixels(shown(second), IsBlack), 100) << "the outline stays";
  SaveScreenshot(shown(view), "view3d-options-outline-only");

  sheet->SetDisplayOptions({sheet->LargColonnes, sheet->HautRangees, 0, 0, 0});
  EXPECT_TRUE(QTest::qWaitFor([&] { return CountPixels(shown(second), IsBlack) < 10; })) << "nothing drawn";
  second->close();
}

// A point from a formula the drawing cannot take leaves the box as it shows alone; a point
// far away but within range shows its dot on its side, where the camera fitted the scene.
TEST_F(WindGraph3DTest, APointTheViewCannotPlaceChangesNothingAndAFarOneShows)
{
  Open(SheetWith(DefaultBox()));
  const QImage alone = Picture();
  view->close();
  auto sheetWithPointAt = [](const std::string& x) {
    auto point = std::make_shared<CCelPt>();
    point->SetTEXT(x, 0);
    auto sheet = SheetWith(DefaultBox());
    sheet->Data.Store(2, 1, point);
    sheet->Calcul();
    return sheet;
  };
  const std::string odd[] = {"=1/0", "=-1/0", "1" + std::string(88, '0')};
  for (const std::string& x : odd) {
    SCOPED_TRACE(x);
    Open(sheetWithPointAt(x));
    EXPECT_EQ(Picture(), alone);
    view->close();
  }

  Open(sheetWithPointAt("1000000"));
  const QImage far = Picture();
  SaveScreenshot(far, "view3d-point-at-a-million");
  // The scene's X extent spans half the view's height: the dot lies a quarter of the height
  // right of the centre. The box, a million times smaller than the scene, is below a pixel.
  int dotLeft = far.width();
  int dotRight = -1;
  for (int y = 0; y < far.height(); ++y) {
    for (int x = 0; x < far.width(); ++x) {
      if (!IsBlack(far.pixel(x, y))) continue;
      dotLeft = std::min(dotLeft, x);
      dotRight = std::max(dotRight, x);
    }
  }
  ASSERT_GE(dotRight, 0) << "the point shows";
  const double expected = far.width() / 2.0 + far.height() / 4.0;
  EXPECT_NEAR((dotLeft + dotRight) / 2.0, expected, 6);
}

} // namespace
