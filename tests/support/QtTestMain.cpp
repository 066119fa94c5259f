// GoogleTest main for tests that need a QApplication.
//
// CTest lists the cases with --gtest_list_tests; that must not need a display,
// so the application object is made only when the tests really run.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/qt/GLSurfaceSetup.h"

int main(int argc, char** argv)
{
  // InitGoogleTest takes its own flags out of argv: ask it whether only a list is wanted.
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  ConfigureGLSurfaceDefaults();
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
