#include "persistence/kind_sections.h"

#include <algorithm>
#include <vector>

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

// One row a kind whose sections are built; the others come with their
// builders.
constexpr KindSections kBuiltIn[] = {
    {PartKind::kSpurHelical, WriteSpurPropertyFields, ReadSpurDesign, CheckSpurDesign},
    {PartKind::kSpline, WriteSplinePropertyFields, ReadSplineDesign, CheckSplineDesign},
    {PartKind::kSprocket, WriteSprocketPropertyFields, ReadSprocketDesign, CheckSprocketDesign},
    {PartKind::kTimingPulley, WriteTimingBeltPropertyFields, ReadTimingBeltDesign, CheckTimingBeltDesign},
    // Both pulleys of the V-belt page share the section; its belt type tells
    // them apart.
    {PartKind::kVBeltPulley, WriteVBeltPropertyFields, ReadVBeltDesign, CheckVBeltDesign},
    {PartKind::kPolyVPulley, WriteVBeltPropertyFields, ReadVBeltDesign, CheckVBeltDesign},
    {PartKind::kBevel, WriteBevelPropertyFields, ReadBevelDesign, CheckBevelDesign},
    {PartKind::kWorm, WriteWormPropertyFields, ReadWormDesign, CheckWormDesign},
};

std::vector<KindSections>& Registered() {
  static std::vector<KindSections> registered;
  return registered;
}

}  // namespace

std::span<const KindSections> BuiltInKindSections() { return kBuiltIn; }

const KindSections* KindSectionsOf(PartKind kind) {
  const std::vector<KindSections>& registered = Registered();
  // The latest registration of a kind stands in front of the earlier ones.
  for (auto it = registered.rbegin(); it != registered.rend(); ++it)
    if (it->kind == kind) return &*it;
  for (const KindSections& row : kBuiltIn)
    if (row.kind == kind) return &row;
  return nullptr;
}

KindSectionsRegistration::KindSectionsRegistration(const KindSections& sections) : sections_(sections) {
  Registered().push_back(sections_);
}

KindSectionsRegistration::~KindSectionsRegistration() {
  std::vector<KindSections>& registered = Registered();
  const auto it = std::find_if(registered.rbegin(), registered.rend(), [this](const KindSections& row) {
    return row.kind == sections_.kind && row.write == sections_.write && row.read == sections_.read &&
           row.check == sections_.check;
  });
  if (it != registered.rend()) registered.erase(std::next(it).base());
}

}  // namespace rovindel
