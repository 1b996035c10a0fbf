#pragma once

// The registry helpers of the program, on the registry stand-in
// (platform/RegistryStore.h). Each reports 0 done, 1 value missing, 2 key not
// opened; a failed read leaves the caller's text as it was. A value of the
// wrong kind reads as missing: nothing here raises.

#include <string>
#include <string_view>

#include "platform/RegistryStore.h"

namespace orbisal {

// The install values ("Path", "Product", "Version", "Build", "Date").
inline constexpr const char* kProgramRegistryKey = "Software\\Orbisal\\";
// The program's own state values ("CRCW", "CRCAWAITINGUPDATE").
inline constexpr const char* kProgramStateKey = "Software\\Orbisal\\State\\";
inline constexpr const char* kRunLogSwitchValue = "CRCW";

// TForm1.RegRead and RegReadMachineString: a string of the local-machine root.
int RegRead(const RegistryStore& store, std::string_view key, std::string_view name, std::string& text);
int RegReadMachineString(const RegistryStore& store, std::string_view key, std::string_view name, std::string& text);
// A string of the local-machine root: 0, or 2 when it cannot be saved.
int RegWriteMachineString(RegistryStore& store, std::string_view key, std::string_view name, std::string_view text);
// TForm1.RegRead2: a string of the current-user root.
int RegRead2(const RegistryStore& store, std::string_view key, std::string_view name, std::string& text);
// TForm1.RegRead3: an integer of the current-user root as decimal text;
// the text is left alone when there is none.
void RegRead3(const RegistryStore& store, std::string_view key, std::string_view name, std::string& text);

// The run-log switch: on only when "CRCW" reads "1".
bool RunLogSwitchOn(const RegistryStore& store);
// Puts "0" back after a traced start, so one setting traces one start.
int ClearRunLogSwitch(RegistryStore& store);

}  // namespace orbisal
