// Any bytes as an event scheme, the contacts file and the quotations file:
// each reader takes what it can, and whatever it reads whole writes back to
// a file that reads whole again, with as many records.
#include "events/ContactBook.h"
#include "events/EventScheme.h"
#include "events/QuoteBook.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const orbisal::EventSchemeFile scheme = orbisal::ParseEventScheme(bytes);
  if (!scheme.Damaged()) {
    const orbisal::EventSchemeFile back = orbisal::ParseEventScheme(orbisal::FormatEventScheme(scheme.records));
    if (back.Damaged() || back.records.size() != scheme.records.size()) std::abort();
  }
  const orbisal::ContactsFile contacts = orbisal::ParseContacts(bytes);
  if (!contacts.Damaged()) {
    const orbisal::ContactsFile back = orbisal::ParseContacts(orbisal::FormatContacts(contacts.records));
    if (back.Damaged() || back.records.size() != contacts.records.size()) std::abort();
  }
  std::string problem;
  const auto quotes = orbisal::ParseQuoteRecords(bytes, &problem);
  if (problem.empty() && orbisal::FormatQuoteRecords(quotes).size() != size) std::abort();
  return 0;
}
