#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "TestOutput.h"
#include "dialogs/DialAbout.h"
#include "texts/Module1Texts.h"

namespace {

// The version the program sets at start, for the length of a test.
class ProgramVersion
{
public:
  ProgramVersion() : saved_(QApplication::applicationVersion())
  {
    QApplication::setApplicationVersion("2.0.3");
  }
  ~ProgramVersion() { QApplication::setApplicationVersion(saved_); }

private:
  QString saved_;
};

// Runs the deletions that closing a box asked for.
void DeleteClosedWindows()
{
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

TEST(DialAbout, ShowsTheProductItsVersionAndTheCredits)
{
  ProgramVersion version;
  auto* about = new DialAbout;
  EXPECT_EQ(about->LabelVersion()->text(), "version") << "until it opens";
  about->show();
  EXPECT_EQ(about->windowTitle(), "A propos");
  EXPECT_EQ(about->size(), QSize(463, 312));
  EXPECT_TRUE(about->isModal());
  EXPECT_FALSE(about->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(about->LabelVersion()->text(), "2.0.3");
  EXPECT_EQ(about->LabelNom()->text(), "Cubenor");
  // Name and version read as one line: the name ends at 262, the version starts at 274.
  EXPECT_EQ(about->LabelNom()->geometry(), QRect(165, 56, 97, 34));
  EXPECT_TRUE(about->LabelNom()->alignment() & Qt::AlignRight);
  EXPECT_EQ(about->LabelVersion()->geometry(), QRect(274, 56, 110, 34));
  EXPECT_TRUE(about->LabelVersion()->alignment() & Qt::AlignLeft);
  EXPECT_EQ(about->StaticText3()->text(), "Programme de dessin de formes parametriques simples.");
  EXPECT_EQ(about->StaticText2()->text().toStdString(), Module1::AproposComment());
  EXPECT_EQ(about->StaticText5()->text().toStdString(), Module1::Aproposname());
  EXPECT_EQ(about->StaticText8()->text(), "Contact : voir README.md");
  EXPECT_EQ(about->StaticText9()->text(), "Documentation : README.md");
  EXPECT_EQ(about->Separator1()->geometry(), QRect(20, 110, 433, 4));
  EXPECT_EQ(about->Canvas1()->geometry(), QRect(11, 13, 128, 128));
  SaveTestPicture(*about, "about-box");
  about->close();
  DeleteClosedWindows();
}

// A press anywhere closes the box, on a label or the picture as on the background, the way
// the window system delivers it; the closed box is gone.
TEST(DialAbout, APressAnywhereClosesIt)
{
  const struct
  {
    const char* where;
    QPoint at;
  } cases[] = {
      {"background", QPoint(450, 150)}, {"product name", QPoint(240, 70)}, {"description", QPoint(230, 180)},
      {"picture", QPoint(70, 70)},      {"separator", QPoint(200, 111)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    QPointer<DialAbout> about = new DialAbout;
    about->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(about));
    QTest::mousePress(about->windowHandle(), Qt::LeftButton, {}, c.at);
    DeleteClosedWindows();
    EXPECT_TRUE(about.isNull());
  }
}

// Shown over a window that has the keyboard, the box takes it: the keys that close a message
// close it as a press does, others leave it up and reach nothing under it.
TEST(DialAbout, TakesTheKeyboardAndClosesOnEscapeReturnEnterOrSpace)
{
  const struct
  {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool closes;
  } cases[] = {
      {"Escape", Qt::Key_Escape, {}, true},
      {"Return", Qt::Key_Return, {}, true},
      {"Enter", Qt::Key_Enter, Qt::KeypadModifier, true},
      {"Space", Qt::Key_Space, {}, true},
      {"a letter", Qt::Key_A, {}, false},
      {"Tab", Qt::Key_Tab, {}, false},
      {"an arrow", Qt::Key_Left, {}, false},
  };
  QWidget under;
  auto* field = new QLineEdit(&under);
  under.show();
  under.activateWindow();
  field->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QPointer<DialAbout> about = new DialAbout;
    about->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == about->windowHandle(); }));
    EXPECT_EQ(QApplication::focusWidget(), about.data());
    // As the window system delivers a key: to the window that has the keyboard.
    QTest::keyClick(QGuiApplication::focusWindow(), c.key, c.modifiers);
    DeleteClosedWindows();
    EXPECT_EQ(about.isNull(), c.closes);
    EXPECT_TRUE(field->text().isEmpty());
    if (!about.isNull()) {
      about->close();
      DeleteClosedWindows();
    }
  }
}

// Shown modally, as at start, the box holds the caller until it is pressed away.
TEST(DialAbout, ShownModallyItReturnsOnceClickedAway)
{
  QPointer<DialAbout> about = new DialAbout;
  bool pressed = false;
  QTimer::singleShot(0, [&] {
    ASSERT_EQ(QApplication::activeModalWidget(), about.data());
    pressed = true;
    QTest::mousePress(about->windowHandle(), Qt::LeftButton, {}, QPoint(10, 300));
  });
  about->exec();
  EXPECT_TRUE(pressed);
  DeleteClosedWindows();
  EXPECT_TRUE(about.isNull());
}
