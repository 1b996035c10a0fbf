#pragma once

// The printed diary's notes from the program's diary store: every year the
// store keeps (2000 to 2030), by day number of the year.

#include "events/DiaryStore.h"
#include "printing/pages/MonthlyDiary.h"

namespace orbisal::printing {

class DiaryStoreNotes : public DiaryNotes {
 public:
  explicit DiaryStoreNotes(const DiaryStore& store) : store_(store) {}
  std::string Note(int year, int dayOfYear) const override;

 private:
  const DiaryStore& store_;
};

}  // namespace orbisal::printing
