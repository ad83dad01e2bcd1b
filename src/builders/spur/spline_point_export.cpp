#include "builders/spur/spline_point_export.h"

#include <vector>

#include "program/program.h"
#include "session/written_files.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

constexpr int kLastCounter = 198;

}  // namespace

SplinePointTable BuildSplinePointTable(const ToothGeometryArrays& arrays, int16_t joinIndex, int16_t filletIndex) {
  if (joinIndex > ToothGeometryArrays::kLastFlankRow || filletIndex > ToothGeometryArrays::kLastFilletRow)
    throw RuntimeError(err::SubscriptOutOfRange, "The tooth point arrays hold no such row.");
  SplinePointTable table{};
  // The flank never fills the table: it has at most 150 rows.
  int counter = 1;
  for (int i = 1; i <= joinIndex; ++i) {
    table[counter - 1] = {arrays.ToothPoints[i][1], arrays.ToothPoints[i][2]};
    ++counter;
  }
  for (int k = filletIndex; k >= 1 && counter <= kLastCounter; --k) {
    table[counter - 1] = {arrays.FilletPoints[k][3], arrays.FilletPoints[k][4]};
    ++counter;
  }
  return table;
}

void ExportSplinePoints(Program& program, const SplinePointTable& table) {
  if (program.spreadsheet == nullptr) throw RuntimeError(err::NoAutomationServer, "Excel not available.");
  std::vector<std::vector<sheet::CellValue>> values;
  values.reserve(table.size());
  for (const auto& [x, y] : table) values.push_back({x, y});
  sheet::Workbook& book = program.spreadsheet->AddWorkbook();
  book.Worksheets("Sheet1").SetRangeValues("a1..b200", values);
  ShowWorkbooks(program);
}

}  // namespace rovindel
