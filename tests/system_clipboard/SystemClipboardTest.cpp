// The cell clipboard through the X server's clipboard, with xclip as the other program:
// what copy puts there is what a text editor would get, and what another program supplies
// is what paste reads.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "TestOutput.h"
#include "WindowTestContext.h"
#include "dialogs/caracteristics.h"
#include "doubles/RecordingMessageSink.h"
#include "platform/qt/QtClipboardText.h"
#include "shapes/EveryClassCellMaker.h"
#include "sheet/CTableau.h"
#include "sheetwindow/Fenetre1.h"

namespace {

constexpr int kTimeoutMs = 10000;

// The test command starts an X server with xclip installed; a plain build may lack either.
bool Required()
{
  const char* value = std::getenv("CUBENOR_REQUIRE_DISPLAY");
  return value != nullptr && std::string_view(value) == "1";
}

// Runs xclip while this process's event loop turns: the toolkit answers other clients'
// requests for the clipboard it owns from its event loop. Returns its standard output.
QByteArray RunXclipToEnd(const QStringList& arguments)
{
  QProcess xclip;
  QSignalSpy finished(&xclip, &QProcess::finished);
  xclip.start("xclip", arguments);
  if (!xclip.waitForStarted(kTimeoutMs)) {
    ADD_FAILURE() << "xclip did not start";
    return {};
  }
  if (!finished.wait(kTimeoutMs)) {
    xclip.kill();
    xclip.waitForFinished();
    ADD_FAILURE() << "xclip did not finish";
  }
  return xclip.readAllStandardOutput();
}

// Waits until the system clipboard holds text, as another client has just offered it.
bool ClipboardHolds(const QString& text)
{
  QElapsedTimer waited;
  waited.start();
  while (QGuiApplication::clipboard()->text() != text) {
    if (waited.elapsed() > kTimeoutMs) return false;
    QTest::qWait(20);
  }
  return true;
}

// Another program offers text on the clipboard while this runs.
class XclipOffer
{
public:
  explicit XclipOffer(const QByteArray& text)
  {
    supplier_.start("xclip", {"-quiet", "-selection", "clipboard", "-i"});
    if (!supplier_.waitForStarted(kTimeoutMs)) return;
    supplier_.write(text);
    supplier_.closeWriteChannel();
    offered_ = ClipboardHolds(QString::fromUtf8(text));
  }
  ~XclipOffer()
  {
    supplier_.kill();
    supplier_.waitForFinished();
  }
  bool Offered() const { return offered_; }

private:
  QProcess supplier_;
  bool offered_ = false;
};

// Copy takes the X clipboard at the time of the program's last X event, which the server
// refuses when it is older than xclip's offer. A person's click on the menu brings a newer
// one; here a change of the frame's title does, its property event carrying the server's
// time.
bool CopyTakesTheClipboard(Fenetre1& window, QWidget& frame)
{
  QElapsedTimer waited;
  waited.start();
  for (int i = 0; waited.elapsed() < kTimeoutMs; ++i) {
    frame.setWindowTitle(QString("Cubenor %1").arg(i));
    QTest::qWait(20);
    window.CopieCellule();
    if (QGuiApplication::clipboard()->ownsClipboard()) return true;
  }
  return false;
}

// A sheet window whose clipboard is the X server's.
class SystemClipboard : public testing::Test
{
protected:
  void SetUp() override
  {
    if (QStandardPaths::findExecutable("xclip").isEmpty()) {
      const char* reason = "xclip is not installed: it plays the other program on the X clipboard";
      if (Required()) FAIL() << reason << " (CUBENOR_REQUIRE_DISPLAY is set)";
      GTEST_SKIP() << reason;
    }
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    ScriptedPlatform& scripted = test.platform;
    const PlatformServices services{scripted.saveQuestion, scripted.files, systemClipboard, scripted.beeper,
                                    scripted.preferences};
    window = Fenetre1::Create({services, test.area, &test.palettes, &test.recentFolder, &test.openDocuments});
  }

  RecordingMessageSink messages;
  ScopedMessageSink installed{messages};
  WindowTestContext test;
  QtClipboardText systemClipboard;
  Fenetre1* window = nullptr;
};

} // namespace

TEST_F(SystemClipboard, CopyGoesToOtherProgramsAndTheirTextPastes)
{
  CTableau& sheet = window->Tableau();
  const std::shared_ptr<CCellule> box = EveryClassCellMaker().Make(TypeCellule::Cube);
  box->SetTEXT("=A1+1", 0);
  box->SetTEXT("", 1);
  box->SetTEXT("-2,5", 2);
  box->SetTEXT("\xC3\xA9", 8);
  sheet.Data.Store(1, 1, box);
  sheet.xCell = 1;
  sheet.yCell = 1;
  window->CopieCellule();
  const QByteArray copied = "30\r=A1+1\r\r-2,5\r0\r0\r0\r10\r7\r\xC3\xA9\r";
  EXPECT_EQ(RunXclipToEnd({"-selection", "clipboard", "-o"}), copied);

  // Back from another program, as an editor that saved it with LF line ends offers it.
  QByteArray edited = copied;
  edited.replace('\r', '\n');
  {
    const XclipOffer offer(edited);
    ASSERT_TRUE(offer.Offered()) << "xclip never offered the text";
    sheet.xCell = 2;
    sheet.yCell = 3;
    window->ColleCellule();
  }

  const std::shared_ptr<CCellule>& pasted = sheet.Data.At(3, 2);
  ASSERT_NE(pasted, nullptr);
  EXPECT_NE(pasted, box);
  EXPECT_EQ(pasted->GetType(), TypeCellule::Cube);
  for (std::int64_t i = 0; i < box->NbVal; ++i)
    EXPECT_EQ(pasted->GetText(i), box->GetText(i)) << i;
  EXPECT_EQ(test.platform.beeper.beeps, 0);
  // "Ã©" is no number: the pasted box is in error, as the copied one would be.
  EXPECT_EQ(messages.messages.size(), 1u);
  EXPECT_TRUE(sheet.Modif);
  SaveTestPicture(*window, "sheet-window-after-system-paste");
}

// Lines from another program pasted into a point's Xg in the palette (CR, then LF) stay
// one parameter: the point copies to another program as one line a parameter, and pasted
// back it keeps its radius.
TEST_F(SystemClipboard, LinesPastedIntoThePaletteCopyAndPasteBackWhole)
{
  CTableau& sheet = window->Tableau();
  const std::shared_ptr<CCellule> point = EveryClassCellMaker().Make(TypeCellule::Point);
  point->SetTEXT("7", 3);
  sheet.Data.Store(1, 1, point);
  sheet.xCell = 1;
  sheet.yCell = 1;
  window->SelCellule(1, 1);
  caracteristics* palette = test.palettes.Existing();
  ASSERT_NE(palette, nullptr);
  QTableWidget& list = *palette->ListeCaract();
  list.setCurrentCell(1, 1);
  list.editItem(list.item(1, 1)); // Xg
  QLineEdit* editor = palette->Editor();
  ASSERT_NE(editor, nullptr);
  {
    const XclipOffer offer("1\r2\n3");
    ASSERT_TRUE(offer.Offered()) << "xclip never offered the text";
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Return);
  }
  EXPECT_EQ(point->GetText(0), "1 2 3");

  ASSERT_TRUE(CopyTakesTheClipboard(*window, test.frame));
  EXPECT_EQ(RunXclipToEnd({"-selection", "clipboard", "-o"}), "10\r1 2 3\r0\r0\r7\r");
  sheet.xCell = 2;
  window->ColleCellule();
  const std::shared_ptr<CCellule>& pasted = sheet.Data.At(1, 2);
  ASSERT_NE(pasted, nullptr);
  EXPECT_EQ(pasted->GetText(0), "1 2 3");
  EXPECT_EQ(pasted->GetText(3), "7");
}
