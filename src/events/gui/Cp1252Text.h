#pragma once

// The events files' texts (Windows-1252) as the widgets show them, and back.

#include <QString>

#include <string>

#include "platform/texts/Utf8Text.h"

namespace orbisal {

inline QString Show(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }
inline std::string Store(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

}  // namespace orbisal
