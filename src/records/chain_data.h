// The roller-chain sprocket: the chain of the catalogue, the tooth form and
// the body the builder draws, and what the tooth pattern and Create share.
// Lengths in the current unit, angles in degrees.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "records/tooth_pattern_choice.h"

namespace rovindel {

struct ChainData {
  // The chain as the page's list names it, committed with its values (the
  // body's name carries it), and its family as that name reads.
  std::string ChainName;
  bool DinChain = false;  // a DIN 8187-1 chain: its own tooth space and body
  bool Chain41 = false;   // chain 41, which seats its roller further out

  // The chain, from the catalogue or the special-chain boxes.
  double ChainPitch = 0;
  double RollerDiameter = 0;
  std::array<double, 4> SprocketToothWidth{};  // by StrandWidthClass 1 to 3
  std::array<double, 3> TransversePitch{};     // by ChainSeries: 0 standard, 1 heavy
  double SprocketHubClearance = 0;             // the relief groove's width beside the rim
  double SprocketChamferDepth = 0;             // radial, down from the tip circle
  double SprocketChamferWidth = 0;             // axial, at the tip circle
  double ChainPlateDepth = 0;                  // DIN inner link-plate depth h2
  bool blnDoublePitch = false;                 // double pitch with standard rollers
  // A double-pitch sprocket cut for single duty, on the pitch circle of the
  // chain's pitch, rather than for double duty on that of half its pitch.
  bool SingleDuty = false;

  // The tooth form.
  double SprocketTeeth = 0;  // the count the sprocket geometry uses
  double ToothFormRollerDiameter = 0;
  double SeatingCurveRadius = 0;
  double ToothAngleA = 0;
  double ToothAngleB = 0;
  double WorkingCurveOffsetX = 0;
  double WorkingCurveOffsetY = 0;
  double WorkingCurveRadius = 0;
  double ToppingCurveOffsetX = 0;
  double ToppingCurveOffsetY = 0;
  double ToppingCurveRadius = 0;
  double ToothFormH = 0;
  double ToothFormS = 0;
  double ToothFormPitchDiameter = 0;
  double DinSeatingRadius = 0;
  double DinSeatingAngle = 0;
  double DinFlankRadius = 0;
  double ShroudFilletRadius = 0;
  double SprocketOutsideDiameter = 0;
  double SprocketMaxHubDiameter = 0;  // the largest hub under the chain

  double SprocketTotalWidth = 0;  // over all strands

  // The page's inputs.
  int16_t SprocketNumberOfTeeth = 0;  // as typed on the page
  bool PointedTooth = false;  // pointed teeth; the DIN form has none
  bool MultiStrand = false;   // "Multiple strands" ticked
  int16_t NumberOfStrands = 0;
  int16_t StrandWidthClass = 0;  // 1 single strand, 2 two or three, 3 more
  int16_t ChainSeries = 0;       // 0 standard series, 1 heavy series
  double SprocketPitchDiameter = 0;
  double SprocketRootDiameter = 0;  // the pitch diameter less the roller
  ToothPatternChoice SprocketToothPattern;
};

}  // namespace rovindel
