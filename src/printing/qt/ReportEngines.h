#pragma once

// What the main form keeps for its reports: the two print engines
// (PreviewPrinter1 portrait, PreviewPrinter2 landscape) with their print
// host, and the Reports tab on its page.

#include "core/settings/Settings.h"
#include "printing/engine/PreviewPrinter.h"
#include "printing/qt/QtPageRender.h"
#include "printing/qt/QtPrintHost.h"
#include "printing/qt/QtReportServices.h"

#include <filesystem>
#include <functional>

class QWidget;

namespace orbisal::printing {

class ReportsTab;

struct ReportEngines {
  ReportEngines(const std::filesystem::path& programFolder, QWidget* window);
  std::filesystem::path programFolder;
  QtTextMeasurer measurer;
  QtPrintHost host;
  QtReportServices services;
  TPreviewPrinter PreviewPrinter1;
  TPreviewPrinter PreviewPrinter2;
  // The report settings the tab reads and Save Margins writes.
  Settings settings;
  ReportsTab* tab = nullptr;
};

// The shared date the tab reads and moves.
struct ReportsDate {
  std::function<int()> year;
  std::function<int()> month;
  std::function<void(int year, int month)> set;
};

// Puts the Reports tab on `sheet` and presses the favourite report.
void InstallReportsTab(ReportEngines& engines, QWidget* sheet, const Settings& settings, ReportsDate date);

}  // namespace orbisal::printing
