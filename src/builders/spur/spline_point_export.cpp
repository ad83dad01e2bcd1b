#include "builders/spur/spline_point_export.h"

#include "program/program.h"
#include "session/written_files.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

constexpr size_t kMostPoints = 198;

}  // namespace

std::vector<std::array<double, 2>> SplinePointsOf(const ToothGeometryArrays& arrays, int16_t joinIndex,
                                                  int16_t filletIndex) {
  if (joinIndex > ToothGeometryArrays::kLastFlankRow || filletIndex > ToothGeometryArrays::kLastFilletRow)
    throw RuntimeError(err::SubscriptOutOfRange, "The tooth point arrays hold no such row.");
  // The flank never fills the sheet: it has at most 150 rows.
  std::vector<std::array<double, 2>> points;
  for (int i = 1; i <= joinIndex; ++i) points.push_back({arrays.ToothPoints[i][1], arrays.ToothPoints[i][2]});
  for (int k = filletIndex; k >= 1 && points.size() < kMostPoints; --k)
    points.push_back({arrays.FilletPoints[k][3], arrays.FilletPoints[k][4]});
  return points;
}

std::string SplinePointMember(const Program& program) {
  const DesignRecord& d = program.design;
  if (d.active.kind == PartKind::kSpline)
    return d.spline.intSplineInternal == 1 ? "Internal spline" : "External spline";
  return d.active.blnGearActive ? "Gear" : "Pinion";
}

void ExportSplinePoints(Program& program, const std::vector<std::array<double, 2>>& points,
                        const std::string& heading, bool ofCreate) {
  if (program.spreadsheet == nullptr) throw RuntimeError(err::NoAutomationServer, "Excel not available.");
  // A command-line build keeps the unit in force and writes in its design's.
  const UnitSystem& inForce = program.design.units;
  const UnitSystem& shown = program.exportUnits.value_or(inForce);
  const double scale = shown.UnitsPerInch / inForce.UnitsPerInch;
  std::string unit = shown.strUnit;
  while (!unit.empty() && unit.back() == ' ') unit.pop_back();

  sheet::Workbook* joined = ofCreate ? program.createPointsWorkbook : nullptr;
  sheet::Workbook& book = joined != nullptr ? *joined : program.spreadsheet->AddWorkbook();
  sheet::Worksheet& sheet = joined != nullptr ? book.AddWorksheet() : book.Worksheets("Sheet1");
  if (ofCreate) program.createPointsWorkbook = &book;
  sheet.SetCell(kSplinePointHeadingRow, 1, heading);
  sheet.SetCell(kSplinePointTitleRow, 1, "x (" + unit + ")");
  sheet.SetCell(kSplinePointTitleRow, 2, "y (" + unit + ")");
  int row = kSplinePointFirstRow;
  for (const auto& [x, y] : points) {
    sheet.SetCell(row, 1, x * scale);
    sheet.SetCell(row++, 2, y * scale);
  }
  ShowWorkbooks(program);
}

}  // namespace rovindel
