// GoogleTest main for tests that need a QApplication.
//
// CTest lists the cases with --gtest_list_tests; that must not need a display,
// so the application object is made only when the tests really run.
#include <QApplication>
#include <QSurfaceFormat>
#include <cstring>
#include <gtest/gtest.h>

#include "platform/qt/GLSurfaceSetup.h"

int main(int argc, char** argv)
{
  testing::InitGoogleTest(&argc, argv);
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--gtest_list_tests") == 0) return RUN_ALL_TESTS();
  }
  ConfigureGLSurfaceDefaults();
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
