// What each built-in kind answers to the questions of its part-kind row
// (core/part_kinds.h), as functions of the design record, for the table of
// the built-in kinds to name.
#pragma once

#include <cstdint>
#include <optional>

#include "core/part_kinds.h"
#include "records/design_record.h"
#include "records/main_window_state.h"
#include "records/mounting_slot.h"

namespace rovindel::kind_rules {

// ---- Shared by several kinds ----

bool Always(const DesignRecord&);
bool Never(const DesignRecord&);
std::optional<int16_t> NoKeyTeeth(const DesignRecord&);
double FourFillets(const DesignRecord&);

// ---- Spur and helical gears, internal sets and racks ----

double SpurWidth(const DesignRecord&);
bool SpurTakesMounting(const DesignRecord&);
std::optional<int16_t> SpurKeyTeeth(const DesignRecord&);
std::optional<PartMounting> SpurMounting(DesignRecord&);
std::optional<double> SpurLargestHub(const DesignRecord&, const MainWindowState&);
PartBounds SpurBounds(const DesignRecord&);

// ---- Bevel gears ----

double BevelWidth(const DesignRecord&);
std::optional<PartMounting> BevelMounting(DesignRecord&);
std::optional<double> BevelLargestHub(const DesignRecord&, const MainWindowState&);
PartBounds BevelBounds(const DesignRecord&);

// ---- Sprockets ----

double SprocketWidth(const DesignRecord&);
std::optional<PartMounting> SprocketMounting(DesignRecord&);
std::optional<double> SprocketLargestHub(const DesignRecord&, const MainWindowState&);
double SprocketHubClearance(const DesignRecord&);
PartBounds SprocketBounds(const DesignRecord&);

// ---- Timing-belt pulleys ----

double TimingPulleyWidth(const DesignRecord&);
std::optional<PartMounting> TimingPulleyMounting(DesignRecord&);
std::optional<double> TimingPulleyLargestHub(const DesignRecord&, const MainWindowState&);
PartBounds TimingPulleyBounds(const DesignRecord&);

// ---- V-belt and Poly-V pulleys ----

double VBeltPulleyWidth(const DesignRecord&);
double PolyVPulleyWidth(const DesignRecord&);
std::optional<PartMounting> BeltPulleyMounting(DesignRecord&);
std::optional<double> BeltPulleyLargestHub(const DesignRecord&, const MainWindowState&);
PartBounds BeltPulleyBounds(const DesignRecord&);

// ---- Worm sets ----

double WormWidth(const DesignRecord&);
bool WormGearMounted(const DesignRecord&);
std::optional<PartMounting> WormMounting(DesignRecord&);
std::optional<double> WormLargestHub(const DesignRecord&, const MainWindowState&);
PartBounds WormBounds(const DesignRecord&);

// ---- Involute splines ----

bool SplineExternal(const DesignRecord&);
bool SplineExternalBuilt(const DesignRecord&);
double SplineWidth(const DesignRecord&);
std::optional<PartMounting> SplineMounting(DesignRecord&);
std::optional<double> SplineLargestHub(const DesignRecord&, const MainWindowState&);
PartBounds SplineBounds(const DesignRecord&);

}  // namespace rovindel::kind_rules
