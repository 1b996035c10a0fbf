#pragma once

// "Monthly Diary": one month of the user's diary on a portrait page, 37
// weekday rows Monday first, each day with its number and its note. One
// builder draws both resolutions from a layout record each.

#include "printing/engine/PreviewPrinter.h"
#include "printing/frame/ReportFrame.h"

#include <string>

namespace orbisal::printing {

// The diary notes by year and day number of the year (1 to 366): the
// decade table of 2000 to 2009, the 2010 table and the year files of 2011
// to 2030. Empty where there is none.
class DiaryNotes {
 public:
  virtual ~DiaryNotes() = default;
  virtual std::string Note(int year, int dayOfYear) const = 0;
};

struct DiaryLayout;
const DiaryLayout& DiaryLayout300();
const DiaryLayout& DiaryLayout360();

using DiaryPageResult = PageResult;

// Draws the month `controls.selectedMonth` of `controls.pageYear` on
// `printer` and previews or prints it. The page year rules both the rows and
// the notes. Throws ReportInputError before any page for a bad margin.
DiaryPageResult ViewDiary(TPreviewPrinter& printer, const ReportControls& controls, ReportServices& services,
                          const DiaryNotes& notes, const DiaryLayout& layout);
// 300 dpi and the other resolutions.
DiaryPageResult ViewDiary(TPreviewPrinter& printer, const ReportControls& controls, ReportServices& services,
                          const DiaryNotes& notes);
DiaryPageResult ViewDiary360(TPreviewPrinter& printer, const ReportControls& controls, ReportServices& services,
                             const DiaryNotes& notes);

}  // namespace orbisal::printing
