// The tooth-mesh preview: a few meshing teeth of both members of a spur,
// helical, internal or (equivalent) bevel pair, turned to the mesh position,
// with their circles, the centre line and the line of action, drawn into the
// picture box's display list.
#pragma once

#include <cstdint>

#include "platform/forms/picture_box.h"

namespace rovindel {

class Program;

// Redraws picObject from scratch. Direction: -1 one step forward, 1 one
// step back, 0 back to the start, any other value no motion. Lengths in the
// current unit, the pressure angle in degrees, myMeshAdvance in radians.
void UpdateToothPicture(Program& program, forms::PictureBox& picObject, int16_t Direction, int16_t myGearTeeth,
                        int16_t myPinionTeeth, double myNormalPitch, double myNormalGearPitchDiameter,
                        double myNormalPinionPitchDiameter, double myNormalGearToothThickness,
                        double myNormalPinionToothThickness, double myNormalGearBaseDiameter,
                        double myNormalPinionBaseDiameter, double myNormalPressureAngle, double mySpurGearAddendum,
                        double mySpurGearDedendum, double mySpurPinionAddendum, double mySpurPinionDedendum,
                        double myGearBacklash, double myPinionBacklash, double myGearFillet, double myPinionFillet,
                        double myNormalSpurCenterDistance, double myNormalCirclePitch,
                        double myGearToppingAdjustment, double myPinionToppingAdjustment, int16_t myGearMFG,
                        float myMeshAdvance);

}  // namespace rovindel
