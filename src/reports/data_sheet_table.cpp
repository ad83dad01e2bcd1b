#include "reports/data_sheet_table.h"

#include <cctype>

#include "support/runtime_error.h"

namespace rovindel {

void DataSheetTable::Add(SheetRow row) {
  // The kinds reserve more rows than any of their designs writes; a row past
  // them would fall outside the formatted table.
  if (static_cast<int>(rows.size()) >= rowCount)
    throw RuntimeError(err::SubscriptOutOfRange, "The data sheet has more rows than its table holds.");
  rows.push_back(std::move(row));
}

void DataSheetTable::AddTitle(const std::string& title) {
  Add({title, {}, "", ""});
  (firstTitleRow == 0 ? firstTitleRow : secondTitleRow) = static_cast<int>(rows.size());
}

std::string DataSheetTable::DataRange() const { return "a2:d" + std::to_string(rowCount + 1); }
std::string DataSheetTable::TableRange() const { return "a1:d" + std::to_string(rowCount + 1); }

std::string DataSheetTable::TitleRange(int section) const {
  const std::string row = std::to_string((section == 1 ? firstTitleRow : secondTitleRow) + 1);
  return "a" + row + ":d" + row;
}

const SheetRow* DataSheetTable::Find(const std::string& term, int from) const {
  for (size_t i = static_cast<size_t>(from - 1); i < rows.size(); ++i)
    if (rows[i].term == term) return &rows[i];
  return nullptr;
}

int QualityNumber(const std::string& classText) {
  const std::string last = classText.size() >= 2 ? classText.substr(classText.size() - 2) : classText;
  size_t i = 0;
  while (i < last.size() && last[i] == ' ') ++i;
  if (i == last.size()) return 0;
  int q = 0;
  for (; i < last.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(last[i]))) return 0;
    q = q * 10 + (last[i] - '0');
  }
  return q;
}

}  // namespace rovindel
