#include "batch/kind_printouts.h"

#include <algorithm>
#include <vector>

#include "batch/bevel_printout.h"
#include "batch/spline_printout.h"
#include "batch/sprocket_printout.h"
#include "batch/timing_belt_printout.h"
#include "batch/v_belt_printout.h"
#include "batch/worm_printout.h"
#include "persistence/design_file_unit.h"

namespace rovindel {

namespace {

// One row a kind whose printout is written; the others come with their
// builders.
constexpr KindPrintout kBuiltIn[] = {
    {PartKind::kSpurHelical, PrintSpurSet},
    {PartKind::kSprocket, PrintSprocket},
    {PartKind::kTimingPulley, PrintTimingBeltPulley},
    {PartKind::kVBeltPulley, PrintVBeltPulley},
    {PartKind::kPolyVPulley, PrintVBeltPulley},
    {PartKind::kSpline, PrintSpline},
    {PartKind::kBevel, PrintBevelSet},
    {PartKind::kWorm, PrintWormSet},
};

std::vector<KindPrintout>& Registered() {
  static std::vector<KindPrintout> registered;
  return registered;
}

}  // namespace

PrintUnit DesignFilePrintUnit(const DesignTemplateFile& file, std::span<const PartKindRow> kinds) {
  const int unit = DesignFileLengthUnit(file, kinds).value_or(kMillimetresUnit);
  return unit == kInchesUnit || unit == kFeetUnit ? InchUnit() : MillimetreUnit();
}

std::span<const KindPrintout> BuiltInKindPrintouts() { return kBuiltIn; }

const KindPrintout* KindPrintoutOf(PartKind kind) {
  const std::vector<KindPrintout>& registered = Registered();
  for (auto it = registered.rbegin(); it != registered.rend(); ++it)
    if (it->kind == kind) return &*it;
  for (const KindPrintout& row : kBuiltIn)
    if (row.kind == kind) return &row;
  return nullptr;
}

KindPrintoutRegistration::KindPrintoutRegistration(const KindPrintout& printout) : printout_(printout) {
  Registered().push_back(printout_);
}

KindPrintoutRegistration::~KindPrintoutRegistration() {
  std::vector<KindPrintout>& registered = Registered();
  const auto it = std::find_if(registered.rbegin(), registered.rend(), [this](const KindPrintout& row) {
    return row.kind == printout_.kind && row.print == printout_.print;
  });
  if (it != registered.rend()) registered.erase(std::next(it).base());
}

}  // namespace rovindel
