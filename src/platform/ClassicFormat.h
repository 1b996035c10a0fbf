#pragma once

// printf and strtod with the numbers of the "C" locale: "." for the decimal
// point and no digit grouping, whatever locale the process runs under.
//
// Everything the program writes or reads with a fraction in it (its files,
// web addresses, logs and texts) uses ".". The plain C functions follow
// LC_NUMERIC instead, which a Qt program takes from the environment at
// start: under LANG=de_DE.UTF-8, printf("%.2f") writes "2,50" and strtod
// stops at the ".". These switch the calling thread to the "C" locale for
// the one call (uselocale), so they are safe on any thread and leave the
// process's locale alone.

#include <string>

namespace orbisal {

// std::snprintf into a string of whatever length the result has.
std::string ClassicFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

// std::strtod, reading "." as the decimal point.
double ClassicStrtod(const char* text, char** end = nullptr);

}  // namespace orbisal
