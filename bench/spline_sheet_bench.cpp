// Writing an inch spline data sheet into an .xlsx file, and reading it back
// onto the spline page of a loaded main window.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench_session.h"
#include "page_formulas/spline_calculation.h"
#include "platform/sheet/application.h"
#include "platform/sheet/xlsx_reader.h"
#include "records/main_window_page.h"
#include "reports/data_sheet_command.h"
#include "reports/read_spline_data_sheet.h"

namespace {

using namespace rovindel;

// An 8/16 pitch, 24-tooth flat root side fit of class 5 on the spline page.
void ShowInchSpline(Program& p) {
  MainWindowControls& w = p.main;
  w.SSTab1.SetTab(kSplinePage);
  w.cmbSplineDP.SetText("8/16 Diametral Pitch");
  SplineData& s = p.design.spline;
  s.intSplineTeeth = 24;
  s.Pitch = {.metric = false, .value = 8};
  s.SplinePressureAngle = 30;
  s.intSplineClass = 5;
  s.intSplineFit = 1;
  w.cmbFit.SetListIndex(1);
  CalculateSpline(p);
}

std::filesystem::path BenchFile() {
  return std::filesystem::temp_directory_path() / "rovindel-spline-sheet-bench.xlsx";
}

void BM_WriteInchSplineSheet(benchmark::State& state) {
  Session session;
  ShowInchSpline(session.program());
  for (auto _ : state) {
    const DataSheetTable table = *BuildDataSheet(session.program());
    sheet::Workbook book("Book1");
    WriteDataSheet(table, book.ActiveSheet());
    sheet::SaveXlsx(book, BenchFile());
  }
}
BENCHMARK(BM_WriteInchSplineSheet)->Unit(benchmark::kMillisecond);

// The rows alone, with the pin measurements computed again as the command does.
void BM_BuildInchSplineRows(benchmark::State& state) {
  Session session;
  ShowInchSpline(session.program());
  for (auto _ : state) benchmark::DoNotOptimize(BuildDataSheet(session.program()));
}
BENCHMARK(BM_BuildInchSplineRows)->Unit(benchmark::kMillisecond);

void BM_ReadInchSplineSheet(benchmark::State& state) {
  Session writer;
  ShowInchSpline(writer.program());
  sheet::Workbook book("Book1");
  WriteDataSheet(*BuildDataSheet(writer.program()), book.ActiveSheet());
  sheet::SaveXlsx(book, BenchFile());
  Session reader;
  ShowInchSpline(reader.program());
  for (auto _ : state) {
    const sheet::Workbook read = sheet::ReadXlsx(BenchFile());
    ReadSplineDataSheet(reader.program(), ReadSheetWindow(*read.AllWorksheets().front()), [] {});
  }
  std::filesystem::remove(BenchFile());
}
BENCHMARK(BM_ReadInchSplineSheet)->Unit(benchmark::kMillisecond);

}  // namespace
