/*
 * Binds each built-in kind of part to the functions and constants that answer for it, and finds a
 * kind's row by its kind, its product type or its page. The table is fixed data that calls nothing
 * itself: a caller takes it as a span, hands that span to a lookup, then calls the row's function
 * pointers with its design record. The lookups search whatever span they are given, so they serve
 * another table as well. Each scans from the front and returns a pointer into the span, which must
 * not outlive the rows behind it, or null when nothing fits.
 */
#include "core/part_kinds.h"

#include <array>

#include "core/part_kind_rules.h"

namespace rovindel {

namespace {

using namespace kind_rules;

// A field left out of a row keeps the default in PartKindRow, so a missing carriesMounting is a
// null pointer, which means every part carries the mounting and must be tested before the call.
// The initialisers have to follow the struct's order of declaration. The array size must match the
// rows: a missing row would still compile, as a last element with null function pointers. Row
// order matters where two rows share a product type, since the first one answers for it.
const std::array<PartKindRow, 8> kBuiltInKinds = {{
    {.kind = PartKind::kSpurHelical,
     .page = kSpurPage,
     .productType = product_type::kSpurHelical,
     .width = SpurWidth,
     .faceTakesHub = SpurTakesMounting,
     .takesSetScrew = SpurTakesMounting,
     .createMakesHubs = Always,
     .takesBore = SpurTakesMounting,
     .carriesMounting = SpurTakesMounting,
     .keyTeeth = SpurKeyTeeth,
     .mounting = SpurMounting,
     .largestHub = SpurLargestHub,
     .hubClearance = FourFillets,
     .bounds = SpurBounds,
     .unitLength = "GearFaceWidth",
     .pairSlots = PairSlots{.first = &MountingSlots::SpurPinion, .second = &MountingSlots::SpurGear}},
    {.kind = PartKind::kBevel,
     .page = kBevelPage,
     .productType = product_type::kBevel,
     .secondSideHub = false,
     .width = BevelWidth,
     .faceTakesHub = Always,
     .takesSetScrew = Always,
     .createMakesHubs = Always,
     .takesBore = Always,
     .keyTeeth = NoKeyTeeth,
     .mounting = BevelMounting,
     .largestHub = BevelLargestHub,
     .hubClearance = FourFillets,
     .bounds = BevelBounds,
     .unitLength = "BevelFaceWidth",
     .pairSlots = PairSlots{.first = &MountingSlots::BevelPinion, .second = &MountingSlots::BevelGear}},
    {.kind = PartKind::kSprocket,
     .page = kSprocketPage,
     .productType = product_type::kSprocket,
     .width = SprocketWidth,
     .faceTakesHub = Always,
     .takesSetScrew = Always,
     .createMakesHubs = Always,
     .takesBore = Always,
     .keyTeeth = NoKeyTeeth,
     .mounting = SprocketMounting,
     .largestHub = SprocketLargestHub,
     .hubClearance = SprocketHubClearance,
     .bounds = SprocketBounds,
     .unitLength = "Chain Pitch"},
    {.kind = PartKind::kTimingPulley,
     .page = kTimingBeltPage,
     .productType = product_type::kTimingPulley,
     .width = TimingPulleyWidth,
     .faceTakesHub = Always,
     .takesSetScrew = Always,
     .createMakesHubs = Always,
     .takesBore = Always,
     .keyTeeth = NoKeyTeeth,
     .mounting = TimingPulleyMounting,
     .largestHub = TimingPulleyLargestHub,
     .hubClearance = FourFillets,
     .bounds = TimingPulleyBounds,
     .unitLength = "Pitch Diameter"},
    // The V-belt and the Poly-V pulley share their page and their set: the
    // belt type tells them apart.
    {.kind = PartKind::kVBeltPulley,
     .page = kVBeltPage,
     .productType = product_type::kBeltPulley,
     .width = VBeltPulleyWidth,
     .faceTakesHub = Always,
     .takesSetScrew = Always,
     .createMakesHubs = Always,
     .takesBore = Always,
     .keyTeeth = NoKeyTeeth,
     .mounting = BeltPulleyMounting,
     .largestHub = BeltPulleyLargestHub,
     .hubClearance = FourFillets,
     .bounds = BeltPulleyBounds,
     .unitLength = "Pitch Diameter"},
    {.kind = PartKind::kPolyVPulley,
     .page = kVBeltPage,
     .productType = product_type::kBeltPulley,
     .pulleyMark = "Poly-V",
     .width = PolyVPulleyWidth,
     .faceTakesHub = Always,
     .takesSetScrew = Always,
     .createMakesHubs = Always,
     .takesBore = Always,
     .keyTeeth = NoKeyTeeth,
     .mounting = BeltPulleyMounting,
     .largestHub = BeltPulleyLargestHub,
     .hubClearance = FourFillets,
     .bounds = BeltPulleyBounds,
     .unitLength = "Pitch Diameter"},
    {.kind = PartKind::kWorm,
     .page = kWormPage,
     .productType = product_type::kWorm,
     .bushingKeyway = false,
     .width = WormWidth,
     .faceTakesHub = WormGearMounted,
     .takesSetScrew = WormGearMounted,
     .createMakesHubs = Never,
     .takesBore = WormGearMounted,
     .keyTeeth = NoKeyTeeth,
     .mounting = WormMounting,
     .largestHub = WormLargestHub,
     .hubClearance = FourFillets,
     .bounds = WormBounds,
     .unitLength = "Gear face width",
     .pairSlots = PairSlots{.first = &MountingSlots::Worm,
                            .second = &MountingSlots::WormGear,
                            .secondKeepsMounting = true}},
    {.kind = PartKind::kSpline,
     .page = kSplinePage,
     .productType = product_type::kSpline,
     .bushingKeyway = false,
     .width = SplineWidth,
     .faceTakesHub = SplineExternal,
     .takesSetScrew = Always,
     .createMakesHubs = Always,
     .takesBore = SplineExternal,
     .carriesMounting = SplineExternalBuilt,
     .keyTeeth = NoKeyTeeth,
     .mounting = SplineMounting,
     .largestHub = SplineLargestHub,
     .hubClearance = FourFillets,
     .bounds = SplineBounds,
     .unitLength = "Pitch Diameter (Ref)"},
}};


}  // namespace

// The span views the static table without copying it, so it and the row pointers found through it
// hold for the life of the program.
std::span<const PartKindRow> BuiltInPartKinds() { return kBuiltInKinds; }

const PartKindRow* FindPartKind(std::span<const PartKindRow> kinds, PartKind kind) {
  for (const PartKindRow& row : kinds)
    if (row.kind == kind) return &row;
  return nullptr;
}

// The V-belt and Poly-V rows both carry "Belt Pulleys", so with the built-in table that text gives
// the V-belt row. A caller that must tell the two apart needs the pulley text as well.
const PartKindRow* PartKindOfProductType(std::span<const PartKindRow> kinds, std::string_view productType) {
  for (const PartKindRow& row : kinds)
    if (row.productType == productType) return &row;
  return nullptr;
}

const PartKindRow* PartKindOnPage(std::span<const PartKindRow> kinds, int page, std::string_view pulleyText) {
  // Held back until every row has been seen, so that a marked row wins even when it stands after
  // the unmarked one, as Poly-V does.
  const PartKindRow* unmarked = nullptr;
  for (const PartKindRow& row : kinds) {
    if (row.page != page) continue;
    // The mark is looked for after the first two characters: "J Poly-V Pulley" gives "Poly-V" and
    // matches, while "A Pulley" gives "Pulley" and does not. The length test comes first because
    // substr throws when its start lies past the end of the text.
    if (row.pulleyMark.empty()) {
      if (unmarked == nullptr) unmarked = &row;
    } else if (pulleyText.size() > 2 && pulleyText.substr(2, row.pulleyMark.size()) == row.pulleyMark) {
      return &row;
    }
  }
  // Still null when the page has no row, or has only marked rows whose mark the text does not
  // show.
  return unmarked;
}

}  // namespace rovindel
