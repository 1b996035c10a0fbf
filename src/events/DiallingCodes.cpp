#include "events/DiallingCodes.h"

#include <algorithm>

#include "events/DiallingCodeTable.h"

namespace orbisal {

std::vector<std::string> DiallingCodeItems(DiallingOrder order) {
  std::vector<const DiallingCode*> entries;
  for (const DiallingCode& c : kDiallingCodes) entries.push_back(&c);
  // The table is ordered by code; by name, a name used twice keeps the
  // code order.
  if (order == DiallingOrder::kByName) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const DiallingCode* a, const DiallingCode* b) { return std::string(a->name) < b->name; });
  }
  std::vector<std::string> items;
  items.reserve(entries.size());
  for (const DiallingCode* c : entries) items.push_back(std::string(c->code) + " - " + c->name);
  return items;
}

}  // namespace orbisal
