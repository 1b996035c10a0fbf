#pragma once

// The rest of the system routines the program calls, as they stand on
// Linux: no 32-bit emulation, no machine-wide policies, no privileges to
// switch, no Windows folder; drives by their mount points, optical drives
// by /dev/srN.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace orbisal::tools {

// A 64-bit build runs natively: never under a 32-bit emulation.
bool IsWow64();
// Total physical memory in bytes (/proc/meminfo).
std::uint64_t GetTotalMemory();
// No Windows folder here: empty.
std::string GetWindowsFolder();
// $TMPDIR (else /tmp) with its trailing "/".
std::string GetTempFolder();

// Policies do not exist on this system: the flag stays false and `text` as
// the caller passed it.
void ReadSystemPolicy(const std::string& name, std::string& text, bool& flag);
void ReadLockScreenPolicy(const std::string& name, bool& flag, std::string& text);
void WriteLockScreenPolicy(int value);
// The drive autorun policy of old systems: never set.
bool ReadAutorunPolicy();
// No process privileges are switched here: false.
bool SetProcessPrivilege(const std::string& name, bool enable);

// Free and total bytes of the file system holding `folder`; -1 and false
// when it cannot be asked.
bool GetDriveSpace(const std::filesystem::path& folder, std::int64_t& free, std::int64_t& total);

// The optical drives: /dev/sr0, /dev/sr1, ... in order.
std::vector<std::string> OpticalDrives(const std::filesystem::path& devices = "/dev");
// The first, second (else the only) and third (else the last) optical
// drive; empty when there is none.
std::string FindCDDrive();
std::string HasCDDrive();
std::string GetCDDriveLetter();
// Opens the tray of that drive; nothing for an empty name or a drive that
// refuses.
void SetCDDoor(const std::string& drive);

}  // namespace orbisal::tools
