#pragma once

// The pictures the tray icon and the window show, by the names the main
// timer chooses: "NADICON" (night, also the program's icon), "PADDAY" (day),
// "PADTWI" (twilight), the same three with the screen saver held off
// ("ZNIGHT", "ZDAY", "ZTWI"), and "WEBICON" (a download is running). They
// are drawn, not loaded, so no file can be missing.
//
// "NADICON" is also the program's icon, and as such the icon theme's
// `kProgramIconName` where the program is installed (the drawn picture
// stands in for it elsewhere): a notification area that takes icon names,
// and the desktop's window lists, then show the icon of the menu entry.

#include <QIcon>
#include <QString>

namespace orbisal {

inline constexpr const char* kProgramIconName = "orbisal";

QIcon TrayPicture(const QString& name);
// The drawn picture alone, never looked up in the icon theme: the theme's
// lookup reads its folders, which the start does not wait for.
QIcon DrawnTrayPicture(const QString& name);

}  // namespace orbisal
