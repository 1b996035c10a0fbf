#pragma once

// The safe forms of the actions on a contact's fields: the telephone number
// as a "tel:" address of the characters a dialler understands, the web site
// as an http or https address (https when the field names no scheme; others
// are refused when opened), and the postal address as text to copy.

#include <string>
#include <string_view>

#include "events/ContactBook.h"

namespace orbisal {

// "tel:" + the number's digits, a leading "+", and the dialling marks
// "*", "#", ",", ";"; empty when the number holds no digit.
std::string TelephoneUri(std::string_view number);

// The field trimmed, with "https://" put before it when it names no scheme.
std::string ContactWebAddress(std::string_view field);

// The non-empty lines of the title and names, then the six address lines.
std::string PostalAddressText(const ContactRecord& contact);

}  // namespace orbisal
