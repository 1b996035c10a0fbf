#pragma once

// The report services of the desktop: pictures from the program folder,
// warnings in a message box, missing files passed to the program's report.

#include "printing/frame/ReportContext.h"

#include <filesystem>
#include <functional>

class QWidget;

namespace orbisal::printing {

class QtReportServices : public ReportServices {
 public:
  QtReportServices(std::filesystem::path programFolder, QWidget* parent = nullptr);
  void Warn(const std::string& text) override;
  PictureRef LoadPicture(const std::string& relativePath) override;
  void ReportMissingFile(const std::string& relativePath) override;
  // Where a missing file is reported (the error log); unset: a debug line.
  std::function<void(const std::string& path)> onMissingFile;
  // Replaced in tests: the warning box.
  std::function<void(const std::string& text)> warn;

 private:
  std::filesystem::path folder_;
  QWidget* parent_;
};

}  // namespace orbisal::printing
