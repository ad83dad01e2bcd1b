// The flank and fillet points of a generated tooth sketch, offered to the
// designer as a workbook: column A the x, column B the y of each point in the
// current unit, the flank from the tip to the join, then the fillet from the
// join to the root.
#pragma once

#include <array>
#include <cstdint>

#include "records/tooth_geometry_arrays.h"

namespace rovindel {

class Program;

// What the tooth sketch asks before it draws the fillet. The drawing goes on
// whatever the answer, which a designer who answers Cancel must know.
inline constexpr const char* kSplinePointQuestion =
    "Would you like to create an excel sheet with spline point data?\r\r"
    "Cancel does not stop the work: like No, it goes on drawing the tooth without the sheet.";

// Rows 0 to 200 of x and y; rows past the points hold 0. The workbook takes
// the first 200 rows ("a1..b200").
using SplinePointTable = std::array<std::array<double, 2>, 201>;

// ToothPoints rows 1 to joinIndex, then FilletPoints rows filletIndex down
// to 1, at most 199 rows in all.
SplinePointTable BuildSplinePointTable(const ToothGeometryArrays& arrays, int16_t joinIndex, int16_t filletIndex);

// Writes the first 200 rows of the table into "Sheet1" of a new workbook and
// makes the spreadsheet application visible. Without a spreadsheet
// application this is error 429, which ends the build.
void ExportSplinePoints(Program& program, const SplinePointTable& table);

}  // namespace rovindel
