#include "printing/frame/ReportContext.h"

namespace orbisal::printing {

const std::array<NamedColour, 22> kReportColours = {{
    {"Black", 0x000000},     {"Maroon", 0x000080},   {"Green", 0x008000},    {"Olive", 0x008080},
    {"Navy", 0x800000},      {"Purple", 0x800080},   {"Teal", 0x808000},     {"Gray", 0x808080},
    {"Silver", 0xC0C0C0},    {"Red", 0x0000FF},      {"Lime", 0x00FF00},     {"Yellow", 0x00FFFF},
    {"Blue", 0xFF0000},      {"Fuchsia", 0xFF00FF},  {"White", 0xFFFFFF},    {"L. Blue", 0xFF6830},
    {"L. Green", 0xC0DCC0},  {"D. Green", 0x609830}, {"Hot Light", 0xCB8B64}, {"Orange", 0x0098FF},
    {"Plum", 0x603090},      {"Pale Blue", 0xFFC890},
}};

Colour ReportColour(int index) {
  if (index < 0 || index >= static_cast<int>(kReportColours.size())) return kBlack;
  return kReportColours[static_cast<std::size_t>(index)].colour;
}

}  // namespace orbisal::printing
