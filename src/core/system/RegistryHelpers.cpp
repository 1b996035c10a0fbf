#include "core/system/RegistryHelpers.h"

namespace orbisal {

int RegRead(const RegistryStore& store, std::string_view key, std::string_view name, std::string& text) {
  return store.ReadString(RegistryRoot::kLocalMachine, key, name, text);
}

int RegReadMachineString(const RegistryStore& store, std::string_view key, std::string_view name, std::string& text) {
  return RegRead(store, key, name, text);
}

int RegWriteMachineString(RegistryStore& store, std::string_view key, std::string_view name, std::string_view text) {
  return store.WriteString(RegistryRoot::kLocalMachine, key, name, text);
}

int RegRead2(const RegistryStore& store, std::string_view key, std::string_view name, std::string& text) {
  return store.ReadString(RegistryRoot::kCurrentUser, key, name, text);
}

void RegRead3(const RegistryStore& store, std::string_view key, std::string_view name, std::string& text) {
  std::int32_t value = 0;
  if (store.ReadInteger(RegistryRoot::kCurrentUser, key, name, value) == kRegistryDone) text = std::to_string(value);
}

bool RunLogSwitchOn(const RegistryStore& store) {
  std::string value;
  return RegRead(store, kProgramStateKey, kRunLogSwitchValue, value) == kRegistryDone && value == "1";
}

int ClearRunLogSwitch(RegistryStore& store) {
  return RegWriteMachineString(store, kProgramStateKey, kRunLogSwitchValue, "0");
}

}  // namespace orbisal
