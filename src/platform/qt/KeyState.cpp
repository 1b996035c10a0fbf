/*
 * Each function tests one bit of the modifier flags Qt keeps, so with Ctrl+Shift held both
 * IsCtrlDown and IsShiftDown are true.
 */
#include "platform/qt/KeyState.h"

#include <QGuiApplication>

namespace orbisal {

bool IsShiftDown() { return QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier); }
bool IsCtrlDown() { return QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier); }
bool IsAltDown() { return QGuiApplication::keyboardModifiers().testFlag(Qt::AltModifier); }

}  // namespace orbisal
