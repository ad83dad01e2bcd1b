#include "standards/bevel_page_texts.h"

#include <algorithm>
#include <cctype>

#include "page_formulas/page_text.h"
#include "support/number_format.h"

namespace rovindel {

namespace {

constexpr const char* kRightHandText = "Right hand";
constexpr const char* kLeftHandText = "Left hand";
constexpr int16_t kRightHand = -1;

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

const char* SpiralHandText(bool right) { return right ? kRightHandText : kLeftHandText; }

std::optional<bool> SpiralHandOf(std::string_view text) {
  if (SameIgnoringCase(text, kRightHandText)) return true;
  if (SameIgnoringCase(text, kLeftHandText)) return false;
  return std::nullopt;
}

BevelPageTexts BevelPageTextsOf(const DesignRecord& design) {
  const BevelDesign& b = design.bevel;
  const UnitSystem& units = design.units;
  const int m = design.active.blnBevelGearActive ? 2 : 1;
  BevelPageTexts t;
  t.gearTeeth = std::to_string(b.BevelNumberOfTeeth[2]);
  t.pinionTeeth = std::to_string(b.BevelNumberOfTeeth[1]);
  t.pitch = BevelPitchListText(b);
  t.pitchDiameter = LengthText(b.BevelPitchDiameter[m], "##0.0000", units);
  t.outsideDiameter = LengthText(b.BevelOutsideDiameter[m], units);
  t.addendum = LengthText(b.BevelAddendum[m], units);
  t.dedendum = LengthText(b.BevelDedendum[m], units);
  t.modification = LengthText(b.BevelAddendumModification[m], "#0.0000", units);
  t.modificationCoefficient = FormatNumber(b.BevelAddendumModificationCoef[m], "#0.000");
  t.pressureAngle = AngleText(b.BevelPressureAngle, "#0.000");
  t.wholeDepth = LengthText(b.BevelWholeDepth[m], units);
  t.circularPitch = LengthText(b.BevelCircularPitch, units);
  t.fillet = LengthText(b.BevelFillet[m], "##0.0000", units);
  t.backlash = LengthText(b.BevelBacklash[m], units);
  t.toothThickness = LengthText(b.BevelToothThickness[m], "##0.0000", units);
  t.faceWidth = LengthText(b.BevelFaceWidth[m], "##0.0000", units);
  t.faceAngle = FormatNumber(b.BevelFaceAngle[m], units.strNumberFormat);
  t.rootAngle = FormatNumber(b.BevelRootAngle[m], units.strNumberFormat);
  t.shaftAngle = FormatNumber(b.BevelPitchAngle[0], units.strNumberFormat) + "deg";
  for (const int k : {1, 2}) t.mountingDistance[static_cast<size_t>(k)] = LengthText(b.MountingDistance[k], units);
  t.web = LengthText(b.Web, units);
  // A straight set has no spiral angle to show.
  if (b.BevelSpiral) t.spiralAngle = SpiralAngleText(b.SpiralAngle);
  t.kFactor = FormatNumber(b.KFactor, "0.000");
  t.spiralHand = SpiralHandText(b.BevelSpiralHand[m] == kRightHand);
  return t;
}

std::string BevelBaseFeatureName(const DesignRecord& design) {
  const BevelPageTexts t = BevelPageTextsOf(design);
  return t.pitch + ", " + t.pitchDiameter + " P.D.";
}

}  // namespace rovindel
