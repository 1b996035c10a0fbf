#pragma once

// What the clock synchronisation keeps on disk: the log lines of every
// request ("TIMEMEMO.TXT"), the stamp of the last successful setting
// ("TIMESTAMP.TXT") and the window's settings ("TIMEMEMO.INI").

#include <filesystem>
#include <string>
#include <vector>

#include "platform/DateTime.h"

namespace orbisal {

// "05-03-2027 09:07:45.120": a UTC date-time as the log writes it.
std::string SyncLogDateTime(DateTime value);

std::string ServerLogLine(const std::string& server);  // "NTP Server : " + server
// "Show Time": PC | server | offset | delay | (empty column).
std::string QueryLogLine(DateTime pcUtc, DateTime serverUtc, double offsetSeconds, double delaySeconds);
// "Set Time": the same, then "OK!" or "Failed!".
std::string SyncLogLine(DateTime pcUtc, DateTime serverUtc, double offsetSeconds, double delaySeconds,
                        bool clockSet);
// A request without an acceptable answer: the PC time and why.
std::string FailureLogLine(DateTime pcUtc, const std::string& why);

// "Friday, 5 March 2027 at 9:07:45" of a local date-time.
std::string SyncStampText(DateTime local);

// The first line of the stamp file, or "Not known!" without one.
std::string ReadLastSyncStamp(const std::filesystem::path& path);
bool WriteSyncStamp(const std::filesystem::path& path, const std::string& stamp, std::string& error);
bool AppendSyncLog(const std::filesystem::path& path, const std::string& line);

struct SyncSettings {
  int refRate = 15;
  int syncEvery = 60;
  double minSync = 0.1;
  double maxSync = 3600;
  std::string ntpHost;  // empty: the first server of the list
};
SyncSettings ReadSyncSettings(const std::filesystem::path& path);
bool WriteSyncSettings(const std::filesystem::path& path, const SyncSettings& settings, std::string& error);

// The servers of "TIMESERVER.TXT", one a line (blank lines skipped); empty
// when the file cannot be read.
std::vector<std::string> ReadTimeServers(const std::filesystem::path& path);

}  // namespace orbisal
