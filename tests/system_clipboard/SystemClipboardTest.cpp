// The cell clipboard through the X server's clipboard, with xclip as the other program:
// what copy puts there is what a text editor would get, and what another program supplies
// is what paste reads.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "TestOutput.h"
#include "WindowTestContext.h"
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

} // namespace

TEST(SystemClipboard, CopyGoesToOtherProgramsAndTheirTextPastes)
{
  if (QStandardPaths::findExecutable("xclip").isEmpty()) {
    const char* reason = "xclip is not installed: it plays the other program on the X clipboard";
    if (Required()) FAIL() << reason << " (CUBENOR_REQUIRE_DISPLAY is set)";
    GTEST_SKIP() << reason;
  }
  ASSERT_EQ(QGuiApplication::platformName(), "xcb");

  RecordingMessageSink messages;
  ScopedMessageSink installed(messages);
  WindowTestContext test;
  QtClipboardText systemClipboard;
  ScriptedPlatform& scripted = test.platform;
  const PlatformServices services{scripted.saveQuestion, scripted.files, systemClipboard, scripted.beeper,
                                  scripted.preferences};
  Fenetre1* window = Fenetre1::Create({services, test.area, &test.palettes});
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
  QProcess supplier;
  supplier.start("xclip", {"-quiet", "-selection", "clipboard", "-i"});
  ASSERT_TRUE(supplier.waitForStarted(kTimeoutMs));
  supplier.write(edited);
  supplier.closeWriteChannel();
  const bool offered = ClipboardHolds(QString::fromUtf8(edited));
  if (offered) {
    sheet.xCell = 2;
    sheet.yCell = 3;
    window->ColleCellule();
  }
  supplier.kill();
  supplier.waitForFinished();
  ASSERT_TRUE(offered) << "xclip never offered the text";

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
