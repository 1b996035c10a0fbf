#include "tools/RunAtStart.h"

#include <system_error>

#include "core/system/Autostart.h"

namespace orbisal::tools {

AutostartChange JvBitBtn34Click(bool yes, const std::filesystem::path& autostartFolder,
                                const std::filesystem::path& executable) {
  AutostartChange change;
  if (yes) {
    const std::string error = WriteAutostartEntry(autostartFolder, executable, false);
    change.ok = error.empty();
    change.message = change.ok ? "Orbisal 2019 automated startup entry created!\r\rOrbisal will automatically "
                                 "start on log on!"
                               : error;
    return change;
  }
  RemoveAutostartEntry(autostartFolder);
  std::error_code ec;
  change.ok = !std::filesystem::exists(autostartFolder / kAutostartEntry, ec);
  change.message = change.ok ? "Orbisal 2019 automated startup entry deleted!\r\rOrbisal will no longer "
                               "automatically start on log on!"
                             : "The start-up entry " + (autostartFolder / kAutostartEntry).string() +
                                   " could not be removed.";
  return change;
}

}  // namespace orbisal::tools
