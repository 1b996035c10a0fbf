// The application object's error handler: an error thrown by an event
// handler is reported and the event loop goes on. This test makes its own
// application object, so it runs in an executable of its own.
#include "core/gui/DesktopServices.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QObject>

#include "platform/ConvertError.h"

namespace orbisal {
namespace {

class ThrowingObject final : public QObject {
 public:
  int handled = 0;
  bool event(QEvent* e) override {
    if (e->type() != QEvent::User) return QObject::event(e);
    ++handled;
    throw EConvertError("'24:00' is not a valid time");
  }
};

TEST(ErrorGuard, AnErrorInAHandlerIsReportedAndTheLoopGoesOn) {
  int argc = 1;
  char name[] = "orbisal";
  char* argv[] = {name, nullptr};
  OrbisalApplication app(argc, argv);
  std::vector<std::string> reported;
  app.SetErrorHandler([&](const std::exception& error) { reported.push_back(error.what()); });
  ThrowingObject target;
  QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
  QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
  QCoreApplication::processEvents();
  EXPECT_EQ(target.handled, 2);  // the second event still ran
  EXPECT_EQ(reported, (std::vector<std::string>{"'24:00' is not a valid time", "'24:00' is not a valid time"}));
  EXPECT_EQ(BoxText("Orbisal file missing! \r\r/x\r\rPlease re-install Orbisal."),
            QString("Orbisal file missing! \n\n/x\n\nPlease re-install Orbisal."));
}

}  // namespace
}  // namespace orbisal
