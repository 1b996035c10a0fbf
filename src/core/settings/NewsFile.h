#pragma once

// The program's news file (News_2018_04.ini in the program folder): the
// Ramadan dates of the Morocco clock exception, the web addresses the
// program opens and downloads ([Web]) and the latest release ([Latest]).
//
// The file comes from a download. A downloaded copy replaces the installed
// one only after it passes ValidateNewsFile, so one bad download cannot spoil
// later starts; and a date that cannot be formed in the installed file means
// "no Ramadan rule" (reported), never a stopped start-up.

#include <filesystem>
#include <string>
#include <vector>

#include "core/settings/Settings.h"
#include "core/settings/SettingsFiles.h"

namespace orbisal {

inline constexpr const char* kNewsFileName = "News_2018_04.ini";

// The [Web] text keys, in reading order.
const std::vector<std::string>& NewsWebKeys();

// Reads the start-up keys into `news`, each with its current value as the
// default. Problems (damaged text, a Ramadan section missing or an
// impossible date) are reported; the rest of the file is still read.
SettingsReport ReadNewsFile(const std::filesystem::path& file, NewsValues& news);

// Checks a news file before it is installed, by the reader's own rules, so
// that what passes also reads without a problem at every start: the text
// must not be damaged; a file that gives either Ramadan section must give
// both, each a real date and time; every [Web] address must be
// empty or an http or https address whose host is one of `allowedHosts` (or
// a name below one of them; an empty list allows any host). Returns the
// problems found; none means the file may be installed.
std::vector<std::string> ValidateNewsFile(const std::filesystem::path& file,
                                          const std::vector<std::string>& allowedHosts);

// Replaces `installed` with `candidate` (a downloaded copy in the same
// folder) when it is valid, in one rename; otherwise leaves `installed` as
// it is, removes the candidate and reports why.
SettingsReport InstallNewsFile(const std::filesystem::path& candidate, const std::filesystem::path& installed,
                               const std::vector<std::string>& allowedHosts);

// True when `address` is an http or https address with a host (and no user
// name or password part) and, when `allowedHosts` is not empty, that host is
// one of them or a name below one ("www.example.org" below "example.org").
bool IsAllowedWebAddress(std::string_view address, const std::vector<std::string>& allowedHosts);

}  // namespace orbisal
