// Each part kind's printout of a command-line build: what its page shows,
// every length in the unit asked for. `rovindel build` finds the printout of
// the kind it built here; a kind without one prints only the files written.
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

// The printouts of this version's kinds.
std::span<const KindPrintout> BuiltInKindPrintouts();

// The printout of a kind: a registered one, else the built-in one; none
// when the kind has none yet.
const KindPrintout* KindPrintoutOf(PartKind kind);

// Adds a kind's printout, or stands in for a built-in kind's, while it
// lives, beside the part-kind table of a program that carries kinds of its
// own.
class KindPrintoutRegistration {
 public:
  explicit KindPrintoutRegistration(const KindPrintout& printout);
  ~KindPrintoutRegistration();
  KindPrintoutRegistration(const KindPrintoutRegistration&) = delete;
  KindPrintoutRegistration& operator=(const KindPrintoutRegistration&) = delete;

 private:
  KindPrintout printout_;
};

}  // namespace rovindel
