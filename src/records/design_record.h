// The program-wide state of the design being edited: one record per concern,
// read and written directly by name. It belongs to no window and lives as
// long as the Program that owns it.
#pragma once

#include "records/active_member.h"
#include "records/bevel_blank.h"
#include "records/bevel_design.h"
#include "records/bushing_data.h"
#include "records/chain_data.h"
#include "records/gear_belt_pulley.h"
#include "records/mounting.h"
#include "records/mounting_slot.h"
#include "records/pin_calculator.h"
#include "records/pitch_list_state.h"
#include "records/spline_data.h"
#include "records/spur_design.h"
#include "records/tooth_geometry_arrays.h"
#include "records/tooth_proportion_rack.h"
#include "records/unit_system.h"
#include "records/v_belt_pulley.h"
#include "records/worm_design.h"

namespace rovindel {

struct DesignRecord {
  SpurDesign spur;
  BevelDesign bevel;
  BevelBlank bevelBlank;
  ActiveMember active;
  PitchListState pitchLists;
  ToothProportionRack rack;
  UnitSystem units;
  WormDesign worm;
  ToothGeometryArrays arrays;
  ChainData chain;
  GearBeltPulley gearBelt;
  VBeltPulley vBelt;
  SplineData spline;
  CurrentMounting mounting;
  MountingPageState mountingPage;
  MountingSlots mountingSlots;
  BushingData bushing;
  PinCalculator pins;
};

}  // namespace rovindel
