// Test entry for suites that need a QApplication: it lives for the whole run
// and is destroyed before the process ends, not during static destruction.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
