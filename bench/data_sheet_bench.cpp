// Writing a helical data sheet into an .xlsx file, and reading it back into
// the sheet window the reader works on.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>

#include "platform/sheet/application.h"
#include "platform/sheet/xlsx_reader.h"
#include "reports/data_sheet_command.h"
#include "reports/read_gear_data_sheet.h"
#include "reports/spur_data_sheet.h"

namespace {

using namespace rovindel;

DataSheetTable HelicalTable() {
  SpurDesign s;
  s.NumberOfTeeth = {0, 18, 40};
  s.NormalDiametralPitch = 8;
  s.HelixAngle = 20;
  s.CosHelixAngle = std::cos(20 * M_PI / 180);
  s.DiametralPitch = 8 * s.CosHelixAngle;
  s.GearType = s.SpurPinionGearType = 1;
  s.SpurGearGearType = 2;
  s.FaceWidth = {0, 1.25, 1.25};
  SpurSheetInputs in;
  in.helicalList = true;
  in.toothProportions = "Coarse Pitch Involute 20 deg";
  in.helicalClass[1] = in.helicalClass[2] = "AGMA 10";
  return BuildSpurSheet(s, UnitSystem{39.37007874015748, 1.0, "in", "#0.0000"}, in);
}

std::filesystem::path BenchFile() {
  return std::filesystem::temp_directory_path() / "rovindel-data-sheet-bench.xlsx";
}

void BM_WriteHelicalDataSheet(benchmark::State& state) {
  const DataSheetTable table = HelicalTable();
  for (auto _ : state) {
    sheet::Workbook book("Book1");
    WriteDataSheet(table, book.ActiveSheet());
    sheet::SaveXlsx(book, BenchFile());
  }
}
BENCHMARK(BM_WriteHelicalDataSheet)->Unit(benchmark::kMillisecond);

void BM_ReadHelicalDataSheet(benchmark::State& state) {
  sheet::Workbook book("Book1");
  WriteDataSheet(HelicalTable(), book.ActiveSheet());
  sheet::SaveXlsx(book, BenchFile());
  for (auto _ : state) {
    const sheet::Workbook read = sheet::ReadXlsx(BenchFile());
    benchmark::DoNotOptimize(ReadSheetWindow(*read.AllWorksheets().front()));
  }
  std::filesystem::remove(BenchFile());
}
BENCHMARK(BM_ReadHelicalDataSheet)->Unit(benchmark::kMillisecond);

}  // namespace
