#include "events/ContactActions.h"

#include <cctype>

namespace orbisal {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

std::string TelephoneUri(std::string_view number) {
  std::string out;
  bool digits = false;
  for (const char c : Trim(number)) {
    if (std::isdigit(static_cast<unsigned char>(c))) {
      out += c;
      digits = true;
    } else if ((c == '+' && out.empty()) || c == '*' || c == '#' || c == ',' || c == ';') {
      out += c;
    }
  }
  return digits ? "tel:" + out : std::string();
}

std::string ContactWebAddress(std::string_view field) {
  const std::string_view address = Trim(field);
  if (address.empty()) return {};
  // A scheme is letters, digits, "+", "-" or "." before "://" (or "mailto:" style).
  std::size_t i = 0;
  while (i < address.size() && (std::isalnum(static_cast<unsigned char>(address[i])) || address[i] == '+' ||
                                address[i] == '-' || address[i] == '.'))
    ++i;
  if (i > 0 && i < address.size() && address[i] == ':' && std::isalpha(static_cast<unsigned char>(address[0])) &&
      address.substr(i).rfind("://", 0) == 0)
    return std::string(address);
  return "https://" + std::string(address);
}

std::string PostalAddressText(const ContactRecord& c) {
  using F = ContactRecord;
  std::string name;
  for (F::Field f : {F::kTitle, F::kChristianName, F::kSurname}) {
    if (c[f].empty()) continue;
    if (!name.empty()) name += ' ';
    name += c[f];
  }
  std::string out = name;
  for (F::Field f : {F::kCompany, F::kAddress1, F::kAddress2, F::kAddress3, F::kAddress4, F::kAddress5, F::kAddress6}) {
    if (c[f].empty()) continue;
    if (!out.empty()) out += '\n';
    out += c[f];
  }
  return out;
}

}  // namespace orbisal
