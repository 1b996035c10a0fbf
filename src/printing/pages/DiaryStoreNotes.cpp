#include "printing/pages/DiaryStoreNotes.h"

#include "astronomy/calendar/CalendarArithmetic.h"

#include <algorithm>

namespace orbisal::printing {

std::string DiaryStoreNotes::Note(int year, int dayOfYear) const {
  if (year < kFirstDiaryYear || year > kLastDiaryYear || dayOfYear < 1 || dayOfYear > 366) return {};
  std::string note = store_.Year(year)[static_cast<std::size_t>(dayOfYear)];
  // The latest typing wins over the stored note, stored as a save would.
  for (const TypedDiaryNote& t : typed_) {
    if (t.date.year == year && DayNumberOfYear(t.date.day, t.date.month, t.date.year, {0, 0}) == dayOfYear)
      note = StoredDiaryNote(t.text);
  }
  // A line break inside a note prints as a space: the page has one line for it.
  std::replace(note.begin(), note.end(), kStoredLineBreak, ' ');
  return note;
}

}  // namespace orbisal::printing
