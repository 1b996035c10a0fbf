#pragma once

// The printed diary's notes from the program's diary store: every year the
// store keeps (2000 to 2030), by day number of the year. Text typed into the
// Calendar tab's memos and not yet kept in the store can be laid over it, so
// the page shows what the user sees.

#include "events/DiaryStore.h"
#include "printing/pages/MonthlyDiary.h"

#include <vector>

namespace orbisal::printing {

// A note as a memo holds it now ("\n" line breaks).
struct TypedDiaryNote {
  CivilDate date;
  std::string text;
};

class DiaryStoreNotes : public DiaryNotes {
 public:
  explicit DiaryStoreNotes(const DiaryStore& store, std::vector<TypedDiaryNote> typed = {})
      : store_(store), typed_(std::move(typed)) {}
  std::string Note(int year, int dayOfYear) const override;

 private:
  const DiaryStore& store_;
  std::vector<TypedDiaryNote> typed_;
};

}  // namespace orbisal::printing
