// The names the builders gave the features of the part just built, kept for
// the tooth pattern and the gear property set, so later commands find the
// features again by name.
#pragma once

#include <string>

namespace rovindel {

struct PartFeatureNames {
  // The tooth cut of each part kind, the one the tooth pattern repeats.
  std::string SpurToothExtrusionName;
  std::string BevelToothExtrusionName;
  std::string SprocketToothCutName;
  std::string GearBeltToothExtrusionName;
  std::string WormToothExtrusionName;  // the worm's and the worm gear's cut share it
  std::string SplineToothExtrusionName;
  // The tooth pattern feature; empty when the part has none.
  std::string ToothPattern;
  // The spur part's base sketch and base feature, and the tooth sketch a
  // part update redraws.
  std::string GearBaseSketchName;
  std::string BevelBaseSketchName;
  std::string BaseFeatureName;
  std::string ToothSketchName;
  std::string SplineToothSketchName;
  // The spline part's base sketch and its extrusion.
  std::string SplineBaseSketchName;
  std::string SplineBaseFeatureName;
  // The sprocket's revolved body sketch and its tooth-space sketch.
  std::string SprocketBaseSketchName;
  std::string SprocketToothSketchName;
  // The timing pulley's revolved body sketch and its tooth-space sketch.
  std::string GearBeltBaseSketchName;
  std::string GearBeltToothSketchName;
  // The worm's or the worm gear's revolved blank and its sketch.
  std::string WormBaseSketchName;
  std::string WormBaseFeatureName;
  // The rack's tooth cut, which its linear pattern repeats.
  std::string RackToothCutName;
};

}  // namespace rovindel
