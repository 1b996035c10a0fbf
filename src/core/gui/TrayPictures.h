#pragma once

// The pictures the tray icon and the window show, by the names the main
// timer chooses: "NADICON" (night, also the program's icon), "PADDAY" (day),
// "PADTWI" (twilight), the same three with the screen saver held off
// ("ZNIGHT", "ZDAY", "ZTWI"), and "WEBICON" (a download is running). They
// are drawn, not loaded, so no file can be missing.

#include <QIcon>
#include <QString>

namespace orbisal {

QIcon TrayPicture(const QString& name);

}  // namespace orbisal
