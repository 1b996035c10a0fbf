#include "platform/qt/HeldKeysQuery.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace orbisal {

namespace {

// X keysyms of the keys we look at.
constexpr xcb_keysym_t kShiftL = 0xffe1;
constexpr xcb_keysym_t kShiftR = 0xffe2;
constexpr xcb_keysym_t kControlL = 0xffe3;
constexpr xcb_keysym_t kControlR = 0xffe4;
constexpr xcb_keysym_t kAltL = 0xffe9;
constexpr xcb_keysym_t kAltR = 0xffea;

struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};

// Reads the X keyboard map and the pressed-key bitmap; false when the
// connection cannot answer.
bool QueryX11(xcb_connection_t* connection, HeldKeys& keys) {
  const xcb_setup_t* setup = xcb_get_setup(connection);
  const xcb_keycode_t first = setup->min_keycode;
  const int count = setup->max_keycode - setup->min_keycode + 1;
  auto mapCookie = xcb_get_keyboard_mapping(connection, first, static_cast<uint8_t>(count));
  auto keymapCookie = xcb_query_keymap(connection);
  std::unique_ptr<xcb_get_keyboard_mapping_reply_t, FreeDeleter> map(
      xcb_get_keyboard_mapping_reply(connection, mapCookie, nullptr));
  std::unique_ptr<xcb_query_keymap_reply_t, FreeDeleter> pressed(
      xcb_query_keymap_reply(connection, keymapCookie, nullptr));
  if (!map || !pressed) return false;
  const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
  const int perCode = map->keysyms_per_keycode;
  for (int i = 0; i < count; ++i) {
    const int code = first + i;
    if (!(pressed->keys[code / 8] & (1 << (code % 8)))) continue;
    for (int k = 0; k < perCode; ++k) {
      switch (syms[i * perCode + k]) {
        case kShiftL: keys.leftShift = true; break;
        case kShiftR: keys.rightShift = true; break;
        case kControlL: keys.leftCtrl = true; break;
        case kControlR: keys.rightCtrl = true; break;
        case kAltL:
        case kAltR: keys.alt = true; break;
        default: break;
      }
    }
  }
  return true;
}

}  // namespace

HeldKeys QueryHeldKeys() {
  HeldKeys keys;
  if (auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr) {
    if (x11->connection() && QueryX11(x11->connection(), keys)) return keys;
  }
  const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
  keys.leftShift = held.testFlag(Qt::ShiftModifier);
  keys.leftCtrl = held.testFlag(Qt::ControlModifier);
  keys.alt = held.testFlag(Qt::AltModifier);
  return keys;
}

}  // namespace orbisal
