// The rows of the spur and helical data sheet: the heading, the set, the
// pinion section and the gear section with the inspection tolerances of
// each member.
#pragma once

#include <cstdint>
#include <string>

#include "records/spur_design.h"
#include "records/unit_system.h"
#include "reports/data_sheet_table.h"

namespace rovindel {

class Program;

// Row counts the two kinds reserve.
inline constexpr int kSpurSheetRows = 71;
inline constexpr int kHelicalSheetRows = 80;

// The term of the row that names the member the sheet was written for, the
// one its design builds: "Pinion" or "Gear".
inline constexpr const char* kMemberBuiltTerm = "Member Built";

// What the sheet reads of the windows beside the design record.
struct SpurSheetInputs {
  std::string toothProportions;  // the standard's list text
  std::string pitchList;         // the pitch-kind list text (a company standard's name)
  bool helicalList = false;      // the gear-type list shows a helical type
  bool enlarged = false;         // the design's pinion is enlarged
  int internalBox = 0;           // the internal box's value
  std::string spurClass[3];      // quality class lists, [1] pinion, [2] gear
  std::string helicalClass[3];
  std::string backlashDesignation = "A";
  bool gearBuilt = true;  // the member the design builds
};

SpurSheetInputs SpurSheetInputsOf(const Program& program);

// The inputs of one member's tolerance rows (member 1 pinion, 2 gear): the
// quality number of its class, its tooth count (virtual for a helical gear),
// the normal diametral pitch and its face width in inches.
struct ToleranceInputs {
  int16_t Q = 0;
  float N = 0;
  double P = 0;
  double faceWidthInches = 0;
};
ToleranceInputs MemberToleranceInputs(const SpurDesign& spur, const UnitSystem& units, int member,
                                      const std::string& classText);

// Error 11 for a pinion without teeth (the ratio); error 9 should the rows
// ever outnumber the table.
DataSheetTable BuildSpurSheet(const SpurDesign& spur, const UnitSystem& units, const SpurSheetInputs& in);

}  // namespace rovindel
