#pragma once

// The two text encodings the program meets: UTF-8, which the window and the
// downloads use, and Windows-1252, the single-byte encoding its own record
// files and older documents are kept in.

#include <string>

namespace orbisal {

// Appends `codePoint` as UTF-8; a value that is no Unicode scalar (0, a
// surrogate, beyond U+10FFFF) appends U+FFFD instead.
void AppendUtf8(std::string& out, char32_t codePoint);

// The code point of a Windows-1252 byte: bytes 0x80..0x9F by the code
// page's table (U+FFFD for the five it leaves unassigned), the rest Latin-1.
char32_t Cp1252CodePoint(unsigned char byte);

}  // namespace orbisal
