#pragma once
// The program folder's contents as the program expects them: every file the
// start-up checks before it goes on (in the order it checks them), then the
// files that features check when they are first used. The start-up walks the
// first part with the missing-file stop; the build's generators and the
// install-tree test walk all of it.
#include <string>
#include <string_view>
#include <vector>

namespace orbisal {

// How a file is looked inside, so a checker knows what "valid" means.
enum class ShippedFileKind {
  Settings,    // INI file: sections and name=value lines
  Text,        // plain text, CR LF lines
  Binary,      // fixed-record binary file
  Sound,       // RIFF/WAVE sound
  Bitmap,      // Windows BMP picture
  Jpeg,        // JPEG picture
  Png,         // PNG picture (icons and cursors that stand in for resources)
  Font,        // TrueType font
  GlobeLayer,  // globe layer file (text format of our own, see data/README.md)
};

// When the program needs the file.
enum class FileNeed {
  Startup,        // checked by the start-up in this order; missing = stop
  StartupChoice,  // one file of its group is checked by the start-up, picked by the settings
  OnUse,          // checked (missing = stop) when the feature that reads it runs
  IfPresent,      // used when present, passed over otherwise
};

struct ShippedFile {
  std::string path;  // relative to the program folder, '\' separated, spelled as the program names it
  ShippedFileKind kind;
  FileNeed need;
  int width = 0;   // pictures: size in pixels (0 = any)
  int height = 0;
};

// Every shipped file: the start-up's checks first, in check order, then the rest.
const std::vector<ShippedFile>& ShippedFiles();

// The files the start-up checks unconditionally, in check order.
std::vector<ShippedFile> StartupCheckedFiles();

// The relative path of a program path on disk: '\' becomes '/'.
std::string ToDiskPath(std::string_view programPath);

// On This Day day file of a leap-year day number 1..366 (60 = 29 February,
// 61 = 1 March), relative to the program folder without extension, e.g.
// "On This Day\061 - 091 March\061MAR01". Empty for a number outside 1..366.
std::string OnThisDayDayFile(int leapDayNumber);

}  // namespace orbisal
