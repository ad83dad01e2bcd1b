// Each part kind's printout of a command-line build: what its page shows,
// every length in the unit asked for. `rovindel build` finds the printout of
// the kind it built among the program's printouts; a kind without one prints
// only the files written.
#pragma once

#include <ostream>
#include <span>

#include "batch/spur_printout.h"
#include "core/part_kinds.h"
#include "records/design_template_file.h"

namespace rovindel {

class Program;

struct KindPrintout {
  PartKind kind;
  void (*print)(const Program& program, const PrintUnit& unit, std::ostream& out);
};

// The unit a design file's lengths carry (design_file_unit.h), as the
// printout gives it: inches for inches and feet, millimetres for the metric
// units and for a file whose lengths carry none.
PrintUnit DesignFilePrintUnit(const DesignTemplateFile& file, std::span<const PartKindRow> kinds);

// The printouts of this version's kinds. Both pulleys of the V-belt page
// share theirs.
std::span<const KindPrintout> BuiltInKindPrintouts();
// The printouts the program was handed, else this version's.
std::span<const KindPrintout> KindPrintoutsOf(const Program& program);

// The printout of a kind; none when the kind has none.
const KindPrintout* KindPrintoutOf(PartKind kind, std::span<const KindPrintout> printouts = BuiltInKindPrintouts());

}  // namespace rovindel
