// The spreadsheet application a command drives: it adds workbooks and, when
// made visible, shows them to the designer. The real one saves each shown
// workbook as an .xlsx file and opens it with the desktop's default program.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sheet/workbook.h"
#include "support/atomic_file.h"

namespace rovindel::sheet {

class Application {
 public:
  virtual ~Application() = default;

  // A new workbook, "Book1", "Book2", ... in the order they were added.
  Workbook& AddWorkbook();
  const std::vector<std::unique_ptr<Workbook>>& Workbooks() const { return workbooks_; }

  // The workbook that a kind of output (such as "data sheet") last went
  // to, so that the next one may join it; nullptr when there is none.
  Workbook* LastWorkbookOf(const std::string& purpose) const;
  void SetLastWorkbookOf(const std::string& purpose, Workbook& workbook) { lastOf_[purpose] = &workbook; }

  // Making the application visible shows every workbook not shown yet, and
  // again every shown one that gained a worksheet since; hiding it leaves
  // shown workbooks where they are.
  void SetVisible(bool visible);
  bool Visible() const { return visible_; }

 protected:
  virtual void Show(const Workbook& workbook) = 0;

 private:
  std::vector<std::unique_ptr<Workbook>> workbooks_;
  std::vector<size_t> shownSheets_;  // of each workbook shown, its worksheets then
  std::map<std::string, Workbook*> lastOf_;
  bool visible_ = false;
};

// Saves a workbook as an .xlsx file, written whole: a failed save leaves no
// file behind and an earlier file at the path untouched. A failure is error 75.
void SaveXlsx(const Workbook& workbook, const std::filesystem::path& path,
              const FileSystemCalls& calls = RealFileSystem());

// Shows a workbook by saving it into a folder as "<name>.xlsx" (never over a
// file already there) and handing the file to the shell. A workbook shown
// again is saved over the file it was first saved as.
class XlsxApplication : public Application {
 public:
  using ShellOpen = std::function<void(const std::filesystem::path&)>;
  XlsxApplication(std::filesystem::path folder, ShellOpen shellOpen)
      : folder_(std::move(folder)), shellOpen_(std::move(shellOpen)) {}

 protected:
  void Show(const Workbook& workbook) override;

 private:
  std::filesystem::path folder_;
  ShellOpen shellOpen_;
  std::map<const Workbook*, std::filesystem::path> saved_;
};

}  // namespace rovindel::sheet
