// A spreadsheet application that keeps its workbooks in memory and records
// which of them were shown, so a test reads back what a command wrote.
#pragma once

#include <vector>

#include "platform/sheet/application.h"

namespace rovindel::testing {

class MemorySpreadsheet : public sheet::Application {
 public:
  const std::vector<const sheet::Workbook*>& Shown() const { return shown_; }

 protected:
  void Show(const sheet::Workbook& workbook) override { shown_.push_back(&workbook); }

 private:
  std::vector<const sheet::Workbook*> shown_;
};

}  // namespace rovindel::testing
