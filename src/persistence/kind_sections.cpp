#include "persistence/kind_sections.h"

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

constexpr KindSections kSpurSections{WriteSpurPropertyFields, ReadSpurDesign, CheckSpurDesign};
constexpr KindSections kBevelSections{WriteBevelPropertyFields, ReadBevelDesign, CheckBevelDesign};
constexpr KindSections kSprocketSections{WriteSprocketPropertyFields, ReadSprocketDesign, CheckSprocketDesign};
constexpr KindSections kTimingPulleySections{WriteTimingBeltPropertyFields, ReadTimingBeltDesign,
                                             CheckTimingBeltDesign};
constexpr KindSections kBeltPulleySections{WriteVBeltPropertyFields, ReadVBeltDesign, CheckVBeltDesign};
constexpr KindSections kWormSections{WriteWormPropertyFields, ReadWormDesign, CheckWormDesign};
constexpr KindSections kSplineSections{WriteSplinePropertyFields, ReadSplineDesign, CheckSplineDesign};

}  // namespace rovindel
