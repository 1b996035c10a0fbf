// The Qt stand-ins grow here (desktop services, key state, sound).
namespace orbisal::platform_qt {
void LinkAnchor() {}
}  // namespace orbisal::platform_qt
