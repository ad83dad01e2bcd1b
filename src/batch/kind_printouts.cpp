/*
 * Ties part kinds to the functions that print their pages and settles the unit those pages use. A
 * caller takes the program's table, or the built-in one where the program has none of its own, and
 * looks the kind up in it to get the row whose function does the printing.
 */
#include "batch/kind_printouts.h"

#include "batch/bevel_printout.h"
#include "batch/spline_printout.h"
#include "batch/sprocket_printout.h"
#include "batch/timing_belt_printout.h"
#include "batch/v_belt_printout.h"
#include "batch/worm_printout.h"
#include "persistence/design_file_unit.h"
#include "program/program.h"

namespace rovindel {

PrintUnit DesignFilePrintUnit(const DesignTemplateFile& file, std::span<const PartKindRow> kinds) {
  const int unit = DesignFileLengthUnit(file, kinds).value_or(kMillimetresUnit);
  return unit == kInchesUnit || unit == kFeetUnit ? InchUnit() : MillimetreUnit();
}

std::span<const KindPrintout> BuiltInKindPrintouts() {
  // Static, because the returned span only points at the rows, which must outlive the call.
  static constexpr KindPrintout printouts[] = {
      {PartKind::kSpurHelical, PrintSpurSet},          {PartKind::kBevel, PrintBevelSet},
      {PartKind::kSprocket, PrintSprocket},            {PartKind::kTimingPulley, PrintTimingBeltPulley},
      {PartKind::kVBeltPulley, PrintVBeltPulley},      {PartKind::kPolyVPulley, PrintVBeltPulley},
      {PartKind::kWorm, PrintWormSet},                 {PartKind::kSpline, PrintSpline},
  };
  return printouts;
}

std::span<const KindPrintout> KindPrintoutsOf(const Program& program) {
  return program.kindEntries.Of<KindPrintout>(BuiltInKindPrintouts());
}

const KindPrintout* KindPrintoutOf(PartKind kind, std::span<const KindPrintout> printouts) {
  return FindKindRow(printouts, kind);
}

}  // namespace rovindel
