#include "locations/sntp/SyncRecords.h"

#include <cstdio>
#include <fstream>

#include "locations/LocationFiles.h"
#include "platform/AtomicFileWriter.h"
#include "platform/ClassicFormat.h"
#include "platform/IniFile.h"

namespace orbisal {
namespace {

const char* const kSection = "Default";

std::string Number(const char* pattern, double v) {
  return ClassicFormat(pattern, v);
}

std::string Columns(DateTime pcUtc, DateTime serverUtc, double offset, double delay) {
  return SyncLogDateTime(pcUtc) + " | " + SyncLogDateTime(serverUtc) + " | " + Number("%8.2f", offset) + " | " +
         Number("%5.2f", delay) + " | ";
}

}  // namespace

std::string SyncLogDateTime(DateTime value) {
  CivilDate d;
  ClockTime t;
  DecodeDateTime(value, d, t);
  return ClassicFormat("%02d-%02d-%04d %02d:%02d:%02d.%03d", d.day, d.month, d.year, t.hour, t.minute, t.second,
                       t.millisecond);
}

std::string ServerLogLine(const std::string& server) { return "NTP Server : " + server; }

std::string QueryLogLine(DateTime pcUtc, DateTime serverUtc, double offsetSeconds, double delaySeconds) {
  return Columns(pcUtc, serverUtc, offsetSeconds, delaySeconds);
}

std::string SyncLogLine(DateTime pcUtc, DateTime serverUtc, double offsetSeconds, double delaySeconds,
                        bool clockSet) {
  return Columns(pcUtc, serverUtc, offsetSeconds, delaySeconds) + (clockSet ? "OK!" : "Failed!");
}

std::string FailureLogLine(DateTime pcUtc, const std::string& why) {
  return SyncLogDateTime(pcUtc) + " Server or connection error!" + (why.empty() ? "" : " " + why);
}

std::string SyncStampText(DateTime local) {
  static const char* const kDays[7] = {"Saturday", "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday"};
  static const char* const kMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};
  CivilDate d;
  ClockTime t;
  DecodeDateTime(local, d, t);
  const int n = DayNumber(d.year, d.month, d.day);  // day 0 was a Saturday
  char time[32];
  std::snprintf(time, sizeof time, "%d:%02d:%02d", t.hour, t.minute, t.second);
  return std::string(kDays[((n % 7) + 7) % 7]) + ", " + std::to_string(d.day) + " " + kMonths[d.month - 1] + " " +
         std::to_string(d.year) + " at " + time;
}

std::string ReadLastSyncStamp(const std::filesystem::path& path) {
  std::vector<std::string> lines;
  if (!ReadTextLines(path, lines) || lines.empty()) return "Not known!";
  return lines.front();
}

bool WriteSyncStamp(const std::filesystem::path& path, const std::string& stamp, std::string& error) {
  return WriteFileAtomically(path, stamp + "\r\n", &error);
}

bool AppendSyncLog(const std::filesystem::path& path, const std::string& line) {
  std::ofstream out(path, std::ios::binary | std::ios::app);
  out << line << "\r\n";
  return static_cast<bool>(out.flush());
}

SyncSettings ReadSyncSettings(const std::filesystem::path& path) {
  const IniFile ini(path, IniFile::Mode::kBatch);
  SyncSettings s;
  s.refRate = ini.ReadInteger(kSection, "RefRate", s.refRate);
  s.syncEvery = ini.ReadInteger(kSection, "SyncEvery", s.syncEvery);
  s.minSync = LeadingReal(ini.ReadString(kSection, "MinSync", "0.1"));
  s.maxSync = LeadingReal(ini.ReadString(kSection, "MaxSync", "3600"));
  s.ntpHost = ini.ReadString(kSection, "NTPhost", "");
  return s;
}

bool WriteSyncSettings(const std::filesystem::path& path, const SyncSettings& s, std::string& error) {
  IniFile ini(path, IniFile::Mode::kBatch);
  ini.WriteInteger(kSection, "RefRate", s.refRate);
  ini.WriteInteger(kSection, "SyncEvery", s.syncEvery);
  ini.WriteString(kSection, "MinSync", Number("%g", s.minSync));
  ini.WriteString(kSection, "MaxSync", Number("%g", s.maxSync));
  ini.WriteString(kSection, "NTPhost", s.ntpHost);
  ini.WriteString(kSection, "FileName", "TIMEMEMO.TXT");
  ini.WriteBool(kSection, "RecFile", true);
  ini.WriteBool(kSection, "AutoSync", true);
  if (ini.Save()) return true;
  error = ini.LastError();
  return false;
}

std::vector<std::string> ReadTimeServers(const std::filesystem::path& path) {
  std::vector<std::string> lines, servers;
  if (!ReadTextLines(path, lines)) return servers;
  for (const std::string& l : lines) {
    const auto a = l.find_first_not_of(" \t"), b = l.find_last_not_of(" \t");
    if (a != std::string::npos) servers.push_back(l.substr(a, b - a + 1));
  }
  return servers;
}

}  // namespace orbisal
