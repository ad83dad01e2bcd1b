// The flank and fillet points of a tooth sketch, offered to the designer as
// a workbook: a heading naming the member, the columns' titles with the
// design's unit, then the x and y of each point, the flank from the tip to
// the join, then the fillet from the join to the root. The members one
// Create builds share one workbook, a worksheet each.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "records/tooth_geometry_arrays.h"

namespace rovindel {

class Program;

// Yes exports the points; No and Cancel go on drawing without them.
inline constexpr const char* kSplinePointQuestion =
    "Would you like to create an excel sheet with spline point data?\r\r"
    "Cancel does not stop the work: like No, it goes on drawing the tooth without the sheet.";

// The sheet's rows: its heading, the columns' titles, and the first row of
// points; column A the x, column B the y.
inline constexpr int kSplinePointHeadingRow = 1;
inline constexpr int kSplinePointTitleRow = 2;
inline constexpr int kSplinePointFirstRow = 3;

// ToothPoints rows 1 to joinIndex, then FilletPoints rows filletIndex down
// to 1, at most 198 points in all.
std::vector<std::array<double, 2>> SplinePointsOf(const ToothGeometryArrays& arrays, int16_t joinIndex,
                                                  int16_t filletIndex);

// The member a tooth sketch is drawn for, as the points' sheet heads it.
std::string SplinePointMember(const Program& program);

// Writes the points, held in the unit in force, into a worksheet headed
// `heading`, in the design's unit, and has the spreadsheet application show
// it: "Sheet1" of a new workbook, or, for a member of a Create (`ofCreate`)
// after one whose points were written, a worksheet added to theirs. Without
// a spreadsheet application this is error 429, which ends the build.
void ExportSplinePoints(Program& program, const std::vector<std::array<double, 2>>& points,
                        const std::string& heading, bool ofCreate);

}  // namespace rovindel
