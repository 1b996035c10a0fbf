#include "core/gui/ProgramCore.h"

#include "core/gui/PagesF.h"

namespace orbisal {

void InstallCore(TForm1& window, ProgramCore& core) {
  MainTimerHost& timer = core.timer;
  QObject::connect(&window, &TForm1::ScreenSaverClicked, &window, [&window, &timer] {
    // The check mark shown before the click decides, not the action's own
    // toggle: both copies act alike.
    MinuteStatus& status = timer.status;
    const bool prevent = status.ScreenSaverEnabled == 1;
    if (prevent)
      window.ScreenSaverHold().Inhibit(QStringLiteral("Prevent Screen Saver is checked"));
    else
      window.ScreenSaverHold().UnInhibit();
    status.ScreenSaverEnabled = prevent ? 0 : 1;
    status.preventScreenSaverChecked = prevent;
    timer.settings.screenSaverPrevented = prevent;
    window.ShowScreenSaverChecks(prevent);
    timer.Poke();  // the tray picture shows the hold
  });
}

}  // namespace orbisal
