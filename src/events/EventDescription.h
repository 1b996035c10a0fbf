#pragma once

// The Event Editor's words for an event: the scheme's counts and the date
// rule of the selected event ("Christmas Day: 25th  December", "Easter
// Sunday: Orbisal Calculated, First Sunday after ...").

#include <string>

#include "events/EventScheme.h"

namespace orbisal {

// The rule text of a computed rule code 33..93; empty for any other number.
// The texts name the dates the program computes.
std::string RuleText(int code);

// "Events: Total of 45, Active: 40, No: 3 (On)"; `number` counts from 1.
std::string EventCountsLine(int active, int inactive, int number, bool on);

// The record's name and its rule in words.
std::string EventDescriptionText(const EventRecord& record);

}  // namespace orbisal
