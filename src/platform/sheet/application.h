// The spreadsheet application a command drives: it adds workbooks and, when
// made visible, shows them to the designer. The real one saves each shown
// workbook as an .xlsx file, which the command then hands to the desktop.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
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

  // The files the workbooks shown since the last call were saved as, in
  // order, forgotten once given; none where the workbooks stay in memory.
  std::vector<std::filesystem::path> TakeSavedFiles() { return std::exchange(saved_, {}); }

 protected:
  virtual void Show(const Workbook& workbook) = 0;
  // A workbook shown went to `file`.
  void SavedAs(std::filesystem::path file) { saved_.push_back(std::move(file)); }

 private:
  std::vector<std::unique_ptr<Workbook>> workbooks_;
  std::vector<std::filesystem::path> saved_;
  std::vector<size_t> shownSheets_;  // of each workbook shown, its worksheets then
  std::map<std::string, Workbook*> lastOf_;
  bool visible_ = false;
};

// Saves a workbook as an .xlsx file, written whole: a failed save leaves no
// file behind and an earlier file at the path untouched. A failure is error 75.
void SaveXlsx(const Workbook& workbook, const std::filesystem::path& path,
              const FileSystemCalls& calls = RealFileSystem());
// The same, written into a staged file that its owner puts in place.
void WriteXlsx(const Workbook& workbook, StagedFile& file);

// Shows a workbook by saving it as "<name>.xlsx" (never over a file already
// there) into the folder it is given at that moment, made when missing. A
// workbook shown again is saved over the file it was first saved as.
class XlsxApplication : public Application {
 public:
  using FolderOf = std::function<std::filesystem::path()>;
  explicit XlsxApplication(FolderOf folder) : folder_(std::move(folder)) {}
  explicit XlsxApplication(const std::filesystem::path& folder)
      : XlsxApplication(FolderOf([folder] { return folder; })) {}

 protected:
  void Show(const Workbook& workbook) override;

 private:
  FolderOf folder_;
  std::map<const Workbook*, std::filesystem::path> files_;
};

}  // namespace rovindel::sheet
