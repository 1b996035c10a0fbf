#pragma once

// The PIM tab's list of international telephone dialling codes: one entry
// "<code> - <territory>" per territory, several territories sharing a code.

#include <string>
#include <vector>

namespace orbisal {

enum class DiallingOrder { kByCode, kByName };
std::vector<std::string> DiallingCodeItems(DiallingOrder order);

}  // namespace orbisal
