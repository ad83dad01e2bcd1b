#include "standards/spur_page_texts.h"

#include <string_view>

#include "core/spur_formulas.h"
#include "page_formulas/page_text.h"
#include "standards/standard_list_pages.h"
#include "support/number_format.h"

namespace rovindel {

namespace {

constexpr int16_t kModulePitches = 1;

bool StandardPitch(int16_t pitchOption) { return pitchOption == 0 || pitchOption == kModulePitches; }

// A standard pitch shows the standard the design has; any other kind, or a
// number no standard has, says that none applies.
std::string ToothProportionsText(const SpurDesign& s) {
  const std::string_view standard = StandardPitch(s.PitchOption) ? ToothStandardText(s.intToothProportions) : "";
  return std::string(standard.empty() ? kNonStandard : standard);
}

}  // namespace

std::string SpurPitchKindText(int16_t pitchOption, const CompanyStandards& companies) {
  const int kinds = static_cast<int>(kSpurBuiltInPitchKinds.size());
  if (pitchOption < 0 || pitchOption >= kinds + kCompanyStandardCount) return "";
  if (pitchOption < kinds) return kSpurBuiltInPitchKinds[static_cast<size_t>(pitchOption)];
  return companies(pitchOption - kinds + 1, 0);
}

SpurPageTexts SpurPageTextsOf(const DesignRecord& design, const CompanyStandards& companies) {
  const SpurDesign& s = design.spur;
  const UnitSystem& units = design.units;
  const int m = ActiveSpurMember(design);
  SpurPageTexts t;
  t.pitchData = PitchListText(s.DiametralPitch, s.PitchOption);
  // A company standard is the one the set carries, under whatever title the
  // settings now hold under its number.
  const bool company = s.PitchOption >= static_cast<int>(kSpurBuiltInPitchKinds.size());
  t.pitchKind = company && !s.CompanyStandardTitle.empty() ? s.CompanyStandardTitle
                                                           : SpurPitchKindText(s.PitchOption, companies);
  t.toothProportions = ToothProportionsText(s);
  t.standardNormalPitch =
      FormatNumber(s.PitchOption == kModulePitches ? s.NormalModularPitch : s.NormalDiametralPitch, "##0.0000");
  t.normalPitch = NormalPitchText(s);
  t.normalModularPitch = FormatNumber(s.NormalModularPitch, "##0.00000");
  t.normalPressureAngle = AngleText(s.NormalPressureAngle, "#0.000");
  t.helixAngle = FormatNumber(s.HelixAngle, "##0.0000");
  t.faceWidth = LengthText(s.FaceWidth[m], "##0.0000", units);
  t.internalOD = LengthText(s.InternalOD, units);
  t.majorDiameter = LengthText(s.MajorDiameter[m], units);
  t.minorDiameter = LengthText(s.MinorDiameter[m], units);
  t.fillet = LengthText(s.FilletRadius[m], "##0.0000", units);
  t.addendum = LengthText(s.Addendum[m], "##0.0000", units);
  t.dedendum = LengthText(s.Dedendum[m], "##0.0000", units);
  t.wholeDepth = LengthText(s.WholeDepth[m], "##0.0000", units);
  t.circularPitch = LengthText(s.CircularPitch, "##0.0000", units);
  t.modification = LengthText(s.AddendumModification[m], "#0.0000", units);
  t.modificationCoefficient = FormatNumber(s.AddendumModificationCoef[m], "#0.0000");
  t.backlash = LengthText(s.Backlash[m], "##0.0000", units);
  t.centerDistance = LengthText(s.CenterDistance, "##0.0000", units);
  if (s.NumberOfTeeth[1] != 0)
    t.gearRatio = FormatNumber(static_cast<double>(s.NumberOfTeeth[2]) / s.NumberOfTeeth[1], "#0.0000");
  t.pitchDiameter = LengthText(s.PitchDiameter[m], "##0.0000", units);
  t.baseDiameter = LengthText(s.BaseDiameter[m], "##0.0000", units);
  t.toothThickness = LengthText(s.NormalToothThickness[m], "##0.00000", units);
  return t;
}

}  // namespace rovindel
