// GoogleTest main for tests that need a QApplication.
//
// CTest lists the cases with --gtest_list_tests; that must not need a display,
// so the application object is made only when the tests really run.
//
// Tests asked to run on a platform that cannot start here (xcb with no X server, in a plain
// build's ctest) make no application, which would abort: every test is skipped with the
// reason instead. The test command, which starts its own X server, sets
// CUBENOR_REQUIRE_DISPLAY=1, and there the missing display is a failure.
#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>

#include "platform/GraphicalDisplay.h"
#include "platform/qt/GLSurfaceSetup.h"
#include "platform/qt/SystemDisplayServers.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// Skips (or fails) each test as it starts, before its fixture runs. A skip in a global
// environment would run no test and count them all as passed, which CTest would believe.
class NoDisplayListener final : public testing::EmptyTestEventListener
{
public:
  explicit NoDisplayListener(bool required) : required_(required) {}

  void OnTestStart(const testing::TestInfo&) override
  {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const std::string asked = platform != nullptr && *platform != '\0' ? platform : "default";
    const std::string reason = "no display for the " + asked + " Qt platform: set DISPLAY to an X server";
    if (required_) GTEST_FAIL() << reason << " (CUBENOR_REQUIRE_DISPLAY is set)";
    GTEST_SKIP() << reason;
  }

private:
  bool required_;
};

bool DisplayRequired()
{
  const char* value = std::getenv("CUBENOR_REQUIRE_DISPLAY");
  return value != nullptr && std::string_view(value) == "1";
}

} // namespace

int main(int argc, char** argv)
{
  // InitGoogleTest takes its own flags out of argv: ask it whether only a list is wanted.
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  std::optional<SystemDisplayServers> displayServers(std::in_place);
  if (!GraphicalDisplay::Check(GraphicalDisplay::FromProcess(argc, argv), *displayServers).canStart) {
    testing::UnitTest::GetInstance()->listeners().Append(new NoDisplayListener(DisplayRequired()));
    return RUN_ALL_TESTS();
  }
  ConfigureGLSurfaceDefaults();
  QApplication app(argc, argv);
  // Kept open until the application had connected: see SystemDisplayServers.
  displayServers.reset();
  const int result = RUN_ALL_TESTS();
#if defined(__SANITIZE_ADDRESS__)
  // Look for leaks now, while the OpenGL driver is still loaded: the application's
  // teardown unloads it, and what it still held would then show as leaks of an unknown
  // module that no suppression can name. The check at exit is then skipped.
  __lsan_do_leak_check();
#endif
  return result;
}
