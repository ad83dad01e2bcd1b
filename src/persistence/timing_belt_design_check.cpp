/*
 * Checks a timing pulley design's fields in order: belt, width, tooth count, flange, lengths, then
 * bore. Values that pass build up a GearBeltPulley, held in inches, which starts from the
 * catalogue's values and takes the file's own lengths over them. Most steps rely on what earlier
 * ones put there, so the first refusal generally ends the check. The finished pulley goes through
 * TimingPulleyRefusal, and its width and root diameter are then left in the check's mounting
 * values.
 */
#include "persistence/timing_belt_design_check.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>

#include "core/angle_functions.h"
#include "core/number_entry.h"
#include "core/timing_belt_catalogue.h"
#include "core/timing_belt_limits.h"
#include "core/timing_tooth_space.h"
#include "core/units.h"
#include "persistence/design_value_check.h"
#include "persistence/property_set.h"
#include "persistence/timing_belt_property_fields.h"
#include "persistence/written_length.h"
#include "platform/cad/solid.h"
#include "support/number_format.h"

namespace rovindel {

namespace {

// Lengths here are in inches while the CAD extent limit is in metres, so each comparison with the
// limit multiplies by this first.
constexpr double kMetresPerInch = kMillimetresPerInch / 1000;
constexpr double kInchesPerInch = 1;

std::string Inches(double value) { return FormatNumber(value, "#0.0000") + "in"; }

// The first member is inches per metre, the inverse of the constant above (about 39.37), so the
// shared pulley functions work in the same inches as the record.
UnitSystem InchUnits() { return UnitSystem{1 / kMetresPerInch, kInchesPerInch, "in", "#0.0000"}; }

// A length of the set, in inches; greater than 0 when `positive`.
std::optional<double> Length(DesignValueCheck& in, const char* name, bool positive) {
  // An empty result means the field is missing, unreadable or refused. The caller tells these
  // apart by asking Failed() afterwards.
  const auto field = in.Find(name);
  if (!field) return std::nullopt;
  const auto inches = in.Inches(*field);
  // Written as a negated comparison so that a NaN is refused along with zero and negatives.
  if (inches && positive && !(*inches > 0)) {
    in.Refuse(*field, in.Messages().strMsgGreaterThanZero);
    return std::nullopt;
  }
  return inches;
}

}  // namespace

void CheckTimingBeltDesign(DesignValueCheck& in) {
  const auto beltField = in.Find("Belt Pitch");
  if (!beltField) return;
  const std::string& belt = beltField->value;
  // The later catalogue loads and width check are keyed by this exact text, so an unknown belt
  // stops here.
  if (std::find(std::begin(kTimingBeltTexts), std::end(kTimingBeltTexts), belt) == std::end(kTimingBeltTexts)) {
    std::string known;
    for (std::string_view text : kTimingBeltTexts) known += (known.empty() ? "" : ", ") + std::string(text);
    in.Refuse(*beltField, "The belts are " + known + ".");
    return;
  }
  // A missing width is not refused; only one that is given has to belong to the belt.
  const auto widthField = in.Find("Belt Width");
  if (widthField && !IsGearBeltWidthOf(belt, widthField->value)) {
    in.Refuse(*widthField, "This is not a width of the " + belt + " belt.");
    return;
  }
  const auto teethField = in.Find("Number of Teeth");
  if (!teethField) return;
  const auto teeth = in.Number(*teethField);
  if (!teeth) return;
  // The whole-number and range tests come before the cast to int16_t below, which would otherwise
  // drop a fraction.
  if (*teeth != std::nearbyint(*teeth) || *teeth < kFewestBeltPulleyTeeth || *teeth > kMostBeltPulleyTeeth) {
    in.Refuse(*teethField, "A timing pulley takes a whole number of " + ShortNumber(kFewestBeltPulleyTeeth) +
                               " to " + ShortNumber(kMostBeltPulleyTeeth) + " teeth.");
    return;
  }
  GearBeltPulley g;
  g.GearBeltNumberOfTeeth = static_cast<int16_t>(*teeth);
  g.Profile = ProfileOfBelt(belt);
  // Without this field the record keeps its initial flange type. It is set before the catalogue
  // widths are loaded into the same record.
  if (const auto flangedField = in.Find("Flanged")) {
    const auto word = WordPosition(flangedField->value, kFlangeWords);
    if (!word) {
      in.Refuse(*flangedField, "The flange is one of No Flange, Draw Flange, Cast Flange and Single Cast Flange.");
      return;
    }
    g.FlangeType = static_cast<int16_t>(*word);
  }

  // The catalogues' values for the belt, width and flange, then the set's.
  std::string message;
  if (IsDin7721Belt(belt))
    LoadDin7721Values(g, belt, g.GearBeltNumberOfTeeth, kInchesPerInch, message);
  else
    LoadGearBeltToothValues(g, belt, kInchesPerInch);
  LoadGearBeltPulleyWidths(g, belt, widthField ? widthField->value : "", kInchesPerInch);
  // All six lengths are read before the single Failed() test, so one bad length does not keep the
  // others from being checked.
  const auto pitch = Length(in, "Pitch Diameter", true);
  const auto thickness = Length(in, "Flange Thickness", true);
  // Not required to be positive here, because it is compared with the pitch diameter further down.
  const auto flangeOD = Length(in, "Flange OD", false);
  const auto flangeID = Length(in, "Flange ID", true);
  const auto tooth = Length(in, "Tooth Width", true);
  const auto pulley = Length(in, "Pulley Width", true);
  if (in.Failed()) return;
  // The pitch diameter follows from the belt and the tooth count; a file
  // that gives another would build teeth that do not fit the belt.
  // Inch belts name their pitch first ("0.200in Pitch 'XL'"); the HTD and
  // HTS rows hold theirs; DIN 7721 pulleys take theirs from the table.
  const double beltPitch = ParseDecimal(belt) > 0 ? ParseDecimal(belt) : g.GearBeltPitch;
  // For example, 20 teeth on a 0.200 in pitch give 20 × 0.2 / pi = 1.2732 in.
  const double catalogued =
      IsDin7721Belt(belt) ? g.GearBeltPitchDiameter : g.GearBeltNumberOfTeeth * beltPitch / kPi;
  if (pitch && !ShowsLength(*in.Find("Pitch Diameter"), catalogued)) {
    in.Refuse(*in.Find("Pitch Diameter"), "A " + std::to_string(g.GearBeltNumberOfTeeth) + "-tooth pulley of the " +
                                              belt + " belt has a pitch diameter of " + Inches(catalogued) + ".");
    return;
  }
  // A file without it builds on the pitch diameter the belt gives.
  g.GearBeltPitchDiameter = pitch.value_or(catalogued);
  // The outside diameter over the teeth, which the flange's inside diameter has to stay under.
  const double od = g.GearBeltPitchDiameter + g.GearBeltPitchLineOffset;
  if (pitch && *pitch * kMetresPerInch > cad::kLargestPartExtent) {
    in.RefuseToBuild(*in.Find("Pitch Diameter"), "The pulley is " + LengthsText(*pitch, cad::kLargestPartExtent / kMetresPerInch) + " across; " + LargestPartText());
    return;
  }
  if (flangeOD) {
    if (!(*flangeOD > g.GearBeltPitchDiameter)) {
      in.RefuseToBuild(*in.Find("Flange OD"), "Please enter a number greater than " + Inches(g.GearBeltPitchDiameter));
      return;
    }
    if (*flangeOD * kMetresPerInch > cad::kLargestPartExtent) {
      in.RefuseToBuild(*in.Find("Flange OD"), "The flange is " + LengthsText(*flangeOD) + " across; " + LargestPartText());
      return;
    }
    // The record keeps flange diameters as distances from the pitch diameter: with a pitch
    // diameter of 1.2732, an OD of 1.5 is stored as 0.2268.
    g.GearBeltFlangeOD = *flangeOD - g.GearBeltPitchDiameter;
  }
  if (flangeID) {
    if (!(*flangeID < od)) {
      in.RefuseToBuild(*in.Find("Flange ID"), "The flange's inside diameter must be less than the outside diameter (" +
                                           Inches(od) + ").");
      return;
    }
    // The subtraction runs the other way for the inside diameter: an ID of 1.0 on the same pulley
    // is stored as 0.2732.
    g.GearBeltFlangeID = g.GearBeltPitchDiameter - *flangeID;
  }
  if (thickness) g.GearBeltFlangeThickness = *thickness;
  if (tooth) g.GearBeltToothWidth = *tooth;
  if (pulley) g.GearBeltPulleyWidth = *pulley;
  if (tooth && pulley && *tooth > *pulley) {
    in.RefuseToBuild(*in.Find("Tooth Width"), "The tooth width must be no more than the pulley width (" +
                                                  Inches(*pulley) + ").");
    return;
  }
  // Worked out only after the given lengths are in the record, since it is derived from them. With
  // none given, the shoulder from the catalogue load stays.
  if (thickness || tooth || pulley) g.GearBeltShoulderWidth = ShoulderBesideTeeth(g);
  if (pulley && *pulley * kMetresPerInch > cad::kLargestPartExtent) {
    in.RefuseToBuild(*in.Find("Pulley Width"), "The pulley is " + LengthsText(*pulley) + " wide; " + LargestPartText());
    return;
  }

  // A missing bore goes on as 0, while one that cannot be read is caught by the Failed() test.
  double bore = 0;
  std::optional<DesignField> boreField = in.Find("Bore");
  if (boreField) bore = in.Inches(*boreField).value_or(0);
  if (in.Failed()) return;
  const std::string refusal = TimingPulleyRefusal(g, bore, InchUnits());
  if (!refusal.empty()) {
    // The refusal names its field and value first where it has one; the
    // line names them once, from the file.
    std::optional<DesignField> field;
    std::string why = refusal;
    // A refusal such as "Bore: too large" is put on the file's Bore field as "Too large". No name
    // in the list begins another, so at most one matches. If the file lacks that field, the whole
    // text goes on the tooth count instead.
    for (const char* name : {"Bore", "Flange OD", "Flange ID", "Flange Thickness", "Tooth Width", "Pulley Width"}) {
      const std::size_t colon = refusal.find(": ");
      if (refusal.starts_with(name) && colon != std::string::npos) {
        field = in.Find(name);
        why = refusal.substr(colon + 2);
        why[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(why[0])));
      }
    }
    in.RefuseToBuild(field ? *field : *teethField, field ? why : refusal);
    return;
  }
  // Taken from the pulley as built, because a cast-flanged one can be narrower than its record
  // says.
  in.Mounting().width = DesignField{"Pulley Width", Inches(AsBuilt(g).GearBeltPulleyWidth)};
  std::string unused;
  // The function gives a radius, so it is doubled. When it gives none, the root is left as it was
  // and the message is dropped.
  if (const auto root = TimingRootRadius(AsBuilt(g), InchUnits(), unused))
    in.Mounting().root = DesignField{"Root Diameter", Inches(2 * *root)};
}

}  // namespace rovindel
