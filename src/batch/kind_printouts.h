// Each part kind's printout of a command-line build: what its page shows,
// every length in the unit asked for. `rovindel build` finds the printout of
// the kind it built through the kind's part-kind row; a kind without one
// prints only the files written.
#pragma once

#include <ostream>
#include <span>

#include "batch/spur_printout.h"
#include "core/part_kinds.h"
#include "records/design_template_file.h"

namespace rovindel {

class Program;

struct KindPrintout {
  void (*print)(const Program& program, const PrintUnit& unit, std::ostream& out);
};

// The unit a design file's lengths carry (design_file_unit.h), as the
// printout gives it: inches for inches and feet, millimetres for the metric
// units and for a file whose lengths carry none.
PrintUnit DesignFilePrintUnit(const DesignTemplateFile& file, std::span<const PartKindRow> kinds);

// The printouts of this version's kinds. Both pulleys of the V-belt page
// share theirs.
extern const KindPrintout kSpurPrintout;
extern const KindPrintout kBevelPrintout;
extern const KindPrintout kSprocketPrintout;
extern const KindPrintout kTimingPulleyPrintout;
extern const KindPrintout kBeltPulleyPrintout;
extern const KindPrintout kWormPrintout;
extern const KindPrintout kSplinePrintout;

// The printout of a kind of the table; none when the table lacks the kind or
// the kind has none.
const KindPrintout* KindPrintoutOf(PartKind kind, std::span<const PartKindRow> kinds = BuiltInPartKinds());

}  // namespace rovindel
