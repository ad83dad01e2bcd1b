#include "batch/kind_printouts.h"

#include "batch/bevel_printout.h"
#include "batch/spline_printout.h"
#include "batch/sprocket_printout.h"
#include "batch/timing_belt_printout.h"
#include "batch/v_belt_printout.h"
#include "batch/worm_printout.h"
#include "persistence/design_file_unit.h"

namespace rovindel {

constexpr KindPrintout kSpurPrintout{PrintSpurSet};
constexpr KindPrintout kBevelPrintout{PrintBevelSet};
constexpr KindPrintout kSprocketPrintout{PrintSprocket};
constexpr KindPrintout kTimingPulleyPrintout{PrintTimingBeltPulley};
constexpr KindPrintout kBeltPulleyPrintout{PrintVBeltPulley};
constexpr KindPrintout kWormPrintout{PrintWormSet};
constexpr KindPrintout kSplinePrintout{PrintSpline};

PrintUnit DesignFilePrintUnit(const DesignTemplateFile& file, std::span<const PartKindRow> kinds) {
  const int unit = DesignFileLengthUnit(file, kinds).value_or(kMillimetresUnit);
  return unit == kInchesUnit || unit == kFeetUnit ? InchUnit() : MillimetreUnit();
}

const KindPrintout* KindPrintoutOf(PartKind kind, std::span<const PartKindRow> kinds) {
  const PartKindRow* row = FindPartKind(kinds, kind);
  return row != nullptr ? row->printout : nullptr;
}

}  // namespace rovindel
