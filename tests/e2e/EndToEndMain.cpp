// The main of the end-to-end tests: each run has an X server and a window manager of its
// own, made before the test program's own connection to it (for screenshots).
#include <QGuiApplication>
#include <cstdlib>
#include <gtest/gtest.h>

#include "XSession.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

XSession* session = nullptr;

// Without an X server the tests cannot run: each is skipped with the reason in a plain build,
// and fails where the test command says a display is required.
class NoXServerListener final : public testing::EmptyTestEventListener
{
public:
  explicit NoXServerListener(QString why) : why_(std::move(why)) {}
  void OnTestStart(const testing::TestInfo&) override
  {
    const std::string reason = "no X server for the end-to-end tests: " + why_.toStdString();
    if (qgetenv("CUBENOR_REQUIRE_DISPLAY") == "1")
      GTEST_FAIL() << reason << " (CUBENOR_REQUIRE_DISPLAY is set)";
    GTEST_SKIP() << reason;
  }

private:
  QString why_;
};

} // namespace

const XSession& TestSession()
{
  return *session;
}

int main(int argc, char** argv)
{
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  XSession xsession;
  QString whyNot;
  if (!xsession.Start(whyNot)) {
    testing::UnitTest::GetInstance()->listeners().Append(new NoXServerListener(whyNot));
    return RUN_ALL_TESTS();
  }
  session = &xsession;
  qputenv("DISPLAY", xsession.Display().toLatin1());
  qputenv("QT_QPA_PLATFORM", "xcb");
  QGuiApplication application(argc, argv);
  const int result = RUN_ALL_TESTS();
#if defined(__SANITIZE_ADDRESS__)
  __lsan_do_leak_check();
#endif
  return result;
}
