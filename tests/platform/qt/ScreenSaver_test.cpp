#include "platform/qt/ScreenSaver.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace orbisal {
namespace {

// Where no session bus answers, every call says the service is not there.
TEST(ScreenSaver, WithoutTheServiceEveryCallSaysSo) {
  // No test before this one in the process has opened the session bus.
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/orbisal-test-bus", 1);
  EXPECT_FALSE(ScreenSaver::Available());
  EXPECT_FALSE(ScreenSaver::IsActive().has_value());
  EXPECT_FALSE(ScreenSaver::SetActive(true));
  ScreenSaver saver;
  EXPECT_FALSE(saver.Inhibit("reading"));
  EXPECT_FALSE(saver.Inhibited());
  saver.UnInhibit();
}

}  // namespace
}  // namespace orbisal
