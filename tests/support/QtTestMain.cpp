// GoogleTest main for tests that need a QApplication.
//
// CTest lists the cases with --gtest_list_tests; that must not need a display,
// so the application object is made only when the tests really run.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/qt/GLSurfaceSetup.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

int main(int argc, char** argv)
{
  // InitGoogleTest takes its own flags out of argv: ask it whether only a list is wanted.
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  ConfigureGLSurfaceDefaults();
  QApplication app(argc, argv);
  const int result = RUN_ALL_TESTS();
#if defined(__SANITIZE_ADDRESS__)
  // Look for leaks now, while the OpenGL driver is still loaded: the application's
  // teardown unloads it, and what it still held would then show as leaks of an unknown
  // module that no suppression can name. The check at exit is then skipped.
  __lsan_do_leak_check();
#endif
  return result;
}
