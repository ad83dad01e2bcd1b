#include "persistence/kind_sections.h"

#include "program/program.h"

#include "persistence/bevel_property_fields.h"
#include "persistence/bevel_design_check.h"
#include "persistence/bevel_read_back.h"
#include "persistence/spline_design_check.h"
#include "persistence/spline_property_fields.h"
#include "persistence/spline_read_back.h"
#include "persistence/sprocket_design_check.h"
#include "persistence/sprocket_property_fields.h"
#include "persistence/spur_design_check.h"
#include "persistence/spur_property_fields.h"
#include "persistence/spur_read_back.h"
#include "persistence/timing_belt_design_check.h"
#include "persistence/timing_belt_property_fields.h"
#include "persistence/v_belt_design_check.h"
#include "persistence/v_belt_property_fields.h"
#include "persistence/worm_design_check.h"
#include "persistence/worm_property_fields.h"
#include "persistence/worm_read_back.h"

namespace rovindel {

namespace {

constexpr KindSections kBuiltInSections[] = {
    {PartKind::kSpurHelical, WriteSpurPropertyFields, ReadSpurDesign, CheckSpurDesign},
    {PartKind::kBevel, WriteBevelPropertyFields, ReadBevelDesign, CheckBevelDesign},
    {PartKind::kSprocket, WriteSprocketPropertyFields, ReadSprocketDesign, CheckSprocketDesign},
    {PartKind::kTimingPulley, WriteTimingBeltPropertyFields, ReadTimingBeltDesign, CheckTimingBeltDesign},
    {PartKind::kVBeltPulley, WriteVBeltPropertyFields, ReadVBeltDesign, CheckVBeltDesign},
    {PartKind::kPolyVPulley, WriteVBeltPropertyFields, ReadVBeltDesign, CheckVBeltDesign},
    {PartKind::kWorm, WriteWormPropertyFields, ReadWormDesign, CheckWormDesign},
    {PartKind::kSpline, WriteSplinePropertyFields, ReadSplineDesign, CheckSplineDesign},
};

}  // namespace

std::span<const KindSections> BuiltInKindSections() { return kBuiltInSections; }

std::span<const KindSections> KindSectionsOf(const Program& program) {
  return program.kindEntries.Of<KindSections>(BuiltInKindSections());
}

}  // namespace rovindel
