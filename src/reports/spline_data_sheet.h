// The rows of the spline data sheets: the inch sheet (sizes in diametral
// pitch) and the metric sheet (sizes in module), each the common rows, then
// the internal and the external spline.
#pragma once

#include <string>
#include <vector>

#include "records/spline_data.h"
#include "records/unit_system.h"
#include "reports/data_sheet_table.h"

namespace rovindel {

class Program;

inline constexpr int kInchSplineSheetRows = 65;
inline constexpr int kMetricSplineSheetRows = 62;

// What the sheet reads of the windows beside the spline record.
struct SplineSheetInputs {
  std::string pitchText;  // the spline size list's text
  std::string classText;  // the tolerance class list's text
  std::vector<std::string> fitTypes;
  std::string member;  // the members built: "External", "Internal" or "Both"
};

SplineSheetInputs SplineSheetInputsOf(const Program& program);

// A size text ending in "Pitch" (that case) is an inch size.
bool IsInchSplineSheet(const std::string& pitchText);

// "12/24", "12.7/25.4": the two pitches with "." whatever the language,
// each in the fewest digits that give it back.
std::string SplinePitchText(double diametralPitch, double stubPitch);

// Error 9 for a fit index outside the fit names.
DataSheetTable BuildSplineSheet(const SplineData& spline, const UnitSystem& units, const SplineSheetInputs& in);

}  // namespace rovindel
