#include "persistence/bevel_design_check.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/bevel_back_cone.h"
#include "core/bevel_blank.h"
#include "core/bevel_gear_set.h"
#include "core/bevel_limits.h"
#include "core/bevel_set.h"
#include "core/bevel_thickness_table.h"
#include "core/bevel_tooth_space.h"
#include "core/number_entry.h"
#include "core/spiral_guide_curve.h"
#include "core/spur_limits.h"
#include "core/units.h"
#include "persistence/design_value_check.h"
#include "persistence/mounting_check.h"
#include "persistence/property_set.h"
#include "persistence/spur_read_back.h"
#include "platform/cad/solid.h"
#include "standards/list_fill.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

constexpr double kMetresPerInch = kMillimetresPerInch / 1000;
constexpr int kNonStandardPitch = 2;
constexpr int kInchUnits = 3;
constexpr int kShownDecimals = 4;

// An angle with or without the page's "deg": a bare one is in degrees,
// not in the file's length unit.
std::optional<double> Angle(DesignValueCheck& in, const std::optional<DesignField>& field) {
  if (!field) return std::nullopt;
  return in.Degrees(*field);
}

// An angle that must lie strictly between 0 and `most` degrees.
std::optional<double> OpenAngle(DesignValueCheck& in, const char* name, double most, const std::string& what) {
  const auto field = in.Find(name);
  const auto angle = Angle(in, field);
  if (angle && !(*angle > 0 && *angle < most)) {
    in.Refuse(*field, "The " + what + " must be greater than 0 and less than " + ShortNumber(most) + " degrees.");
    return std::nullopt;
  }
  return angle;
}

// The counts as the page's commits hold them: the pinion no fewer than the
// least of its pitch kind and no more than the gear, the gear at most 500
// and, beside a pinion of 13 to 15 teeth at a standard pitch, no fewer than
// the straight bevel system's thickness table holds for that pinion.
void CheckToothCounts(DesignValueCheck& in, int pitchOption, std::optional<double>& pinion,
                      std::optional<double>& gear) {
  const auto pinionField = in.Find("Pinion Number of Teeth");
  const auto gearField = in.Find("Gear Number of Teeth");
  if (pinionField) pinion = in.Number(*pinionField);
  if (gearField) gear = in.Number(*gearField);
  if (in.Failed()) return;
  const std::string invalid = in.Messages().strMsgInvalidTeeth + " ";
  if (gear && (std::nearbyint(*gear) > kMostBevelTeeth || std::nearbyint(*gear) < kNonStandardLeastBevelTeeth)) {
    in.Refuse(*gearField, invalid + "The gear takes " + ShortNumber(kNonStandardLeastBevelTeeth) + " to " +
                              ShortNumber(kMostBevelTeeth) + " teeth.");
    return;
  }
  const int least = pitchOption == kNonStandardPitch ? kNonStandardLeastBevelTeeth : kStraightLeastBevelPinionTeeth;
  if (pinion && (std::nearbyint(*pinion) < least || (gear && std::nearbyint(*pinion) > std::nearbyint(*gear)))) {
    in.Refuse(*pinionField, invalid + "The pinion takes " + ShortNumber(least) +
                                " teeth or more at this pitch, no more than the gear.");
    return;
  }
  if (pitchOption == kNonStandardPitch || !pinion || !gear) return;
  const auto n1 = static_cast<int16_t>(std::nearbyint(*pinion));
  const int16_t first = BevelThicknessFirstGearCount(n1);
  if (std::nearbyint(*gear) < first)
    in.Refuse(*gearField, invalid + "Beside a pinion of " + ShortNumber(n1) + " teeth the gear takes " +
                              ShortNumber(first) + " teeth or more at this pitch.");
}

// A value shown to four decimals at least agrees to one part in ten thousand.
bool Agrees(double value, double expected) {
  return std::abs(value - expected) <= std::max(0.5e-4, 1e-4 * std::abs(expected));
}

std::string Quoted(const DesignField& field) { return "\"" + field.name + "\" = \"" + field.value + "\""; }

// The diametral pitch drives the set; the module and the pitch list's text
// are what the page shows of it and must say the same, since the teeth of a
// standard pitch are cut to the list's pitch.
void CheckPitchesAgree(DesignValueCheck& in, const DesignField& driver, double pitch, bool module) {
  const std::string drives = ", which disagrees with " + Quoted(driver) + ", the pitch the set is built to";
  const auto agree = [&](const DesignField& field, double expected, const char* shows) {
    if (!Agrees(LeadingNumber(field.value), expected))
      in.Refuse(field, std::string("This pitch is ") + shows + drives + " (" + ShortNumber(expected) + " here).");
  };
  if (const auto field = in.Find("Modular Pitch")) agree(*field, kMillimetresPerInch / pitch, "the module");
  const auto list = in.Find("PitchData");
  if (in.Failed()) return;
  if (!list || list->value.empty()) {
    in.Refuse(list.value_or(DesignField{"PitchData", ""}),
              "The pitch list shows no pitch; the teeth of a standard pitch are cut to the list's pitch, which must "
              "be the set's.");
    return;
  }
  if (!list->value.ends_with(module ? kModuleSuffix : kDiametralPitchSuffix)) {
    in.Refuse(*list, std::string("The pitch list shows a") + (module ? " module" : " diametral pitch") +
                         " for this pitch kind.");
    return;
  }
  agree(*list, module ? kMillimetresPerInch / pitch : pitch, module ? "the module" : "the diametral pitch");
}

// The pitch kind and the diametral pitch it drives, within the pitch lists.
std::optional<double> CheckPitch(DesignValueCheck& in, int& pitchOption) {
  pitchOption = 0;
  if (const auto option = in.Find("PitchOption")) {
    const auto kind = in.Number(*option);
    if (!kind) return std::nullopt;
    if (*kind != 0 && *kind != 1 && *kind != kNonStandardPitch) {
      in.Refuse(*option, "The pitch kind is 0 (diametral pitch), 1 (module) or 2 (non-standard).");
      return std::nullopt;
    }
    pitchOption = static_cast<int>(*kind);
  }
  const auto field = in.Find("Diametral Pitch");
  if (!field) return std::nullopt;
  const auto pitch = in.Number(*field);
  if (!pitch) return std::nullopt;
  if (*pitch <= 0) {
    in.Refuse(*field, in.Messages().strMsgGreaterThanZero);
    return std::nullopt;
  }
  if (*pitch < kCoarsestDiametralPitch || *pitch > kFinestDiametralPitch) {
    in.Refuse(*field,
              "The diametral pitch must be between 0.3142 and 254 (module 80.85 mm to 0.1 mm), the span of the "
              "pitch lists.");
    return std::nullopt;
  }
  if (const auto module = in.Find("Modular Pitch")) {
    const auto value = in.Number(*module);
    if (value && !(*value > 0)) in.Refuse(*module, in.Messages().strMsgGreaterThanZero);
  }
  if (pitchOption != kNonStandardPitch && !in.Failed()) CheckPitchesAgree(in, *field, *pitch, pitchOption == 1);
  if (in.Failed()) return std::nullopt;
  // What is derived follows the module, not its rounded diametral pitch.
  const auto list = in.Find("PitchData");
  return list ? ModuleSetPitch(pitchOption, list->value, field->value, *pitch) : *pitch;
}

// A spiral set's angle lies strictly between 0 and 90 degrees, and its
// guide curves, reaching c face widths inward from the heel, must end short
// of the cone's apex.
void CheckSpiral(DesignValueCheck& in, bool gearActive, double pitchDiameter, double pitchAngle) {
  const auto spiral = in.Find("Spiral");
  if (!spiral || YesNoValue(spiral->value) != true) return;
  const auto angle = OpenAngle(in, "Spiral Angle", 90, "spiral angle");
  const auto faceField = in.Find("BevelFaceWidth");
  if (!angle || !faceField) return;
  const auto face = in.Inches(*faceField);
  if (!face) return;
  const double coneDistance = pitchDiameter / 2 / std::sin(pitchAngle * kRadiansPerDegree);
  const double c = SpiralReachFactor(gearActive);
  if (CheckSpiralGuide(*angle, coneDistance, c * *face) == SpiralGuideFault::NoInnerEnd)
    in.RefuseToBuild(*faceField, "A spiral tooth's guide curve reaches " + ShortNumber(c) + " face widths (" +
                              LengthsText(c * *face) + ") inward from the heel, which must be less than the cone "
                              "distance, " + LengthsText(coneDistance) + ".");
}

// ---- The set the file describes ----

// The number a text begins with: the decimal place of its last digit (the
// digits after its decimal separator, less its power of ten), and what
// follows it (its unit).
struct WrittenNumber {
  int decimals = 0;
  std::string unit;
};
WrittenNumber Written(const std::string& text) {
  WrittenNumber w;
  size_t i = text.find_first_not_of(' ');
  if (i == std::string::npos) return w;
  const auto digits = [&] {
    const size_t from = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    return i - from;
  };
  if (text[i] == '+' || text[i] == '-') ++i;
  const size_t whole = digits();
  if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
    ++i;
    w.decimals = static_cast<int>(digits());
  }
  // "1E+300" is a number with no unit, its last digit in the 300th place.
  if ((whole > 0 || w.decimals > 0) && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    const size_t mark = i++;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const size_t from = i;
    if (digits() == 0) {
      i = mark;
    } else {
      constexpr int kLargestPower = 400;
      int power = 0;
      for (size_t k = from; k < i && power <= kLargestPower; ++k) power = power * 10 + (text[k] - '0');
      w.decimals -= negative ? -power : power;
    }
  }
  const size_t unit = text.find_first_not_of(' ', i);
  if (unit != std::string::npos) w.unit = text.substr(unit);
  return w;
}

// Inches in one of the units a length is written in ("in", "mm", none for
// inches as the check reads a length).
double InchesPer(const std::string& unit) {
  const NumberEntry one = ReadNumberEntry("1" + unit, UnitSystemForIndex(kInchUnits), NumberLocale{});
  return one.ok && one.value && *one.value > 0 ? *one.value : 1;
}

enum class Range { Any, ZeroOrMore, Positive };

// A length the file stores, in inches, within the range the page keeps it
// in; none when the file lacks it or refuses it.
std::optional<double> StoredLength(DesignValueCheck& in, const std::string& name, Range range) {
  const auto field = in.Find(name);
  if (!field || in.Failed()) return std::nullopt;
  const auto inches = in.Inches(*field);
  if (!inches) return std::nullopt;
  if (range == Range::Positive && !(*inches > 0)) {
    in.Refuse(*field, in.Messages().strMsgGreaterThanZero);
    return std::nullopt;
  }
  if (range == Range::ZeroOrMore && *inches < 0) {
    in.Refuse(*field, in.Messages().strMsgZeroOrGreater);
    return std::nullopt;
  }
  return inches;
}

void StoreLength(DesignValueCheck& in, const std::string& name, Range range, double& into) {
  if (const auto value = StoredLength(in, name, range)) into = *value;
}

// A circular tooth thickness: a tooth and a space in every pitch.
void StoreThickness(DesignValueCheck& in, const std::string& name, double pitch, double& into) {
  const auto field = in.Find(name);
  const auto inches = StoredLength(in, name, Range::Any);
  if (!inches) return;
  if (!(*inches > 0 && *inches < pitch)) {
    in.Refuse(*field, "The tooth thickness must be greater than 0 and less than the circular pitch, " +
                          LengthsText(pitch) + ".");
    return;
  }
  into = *inches;
}

// The design's own values of the set, in inches, with the shown member's
// proportions under their plain names and, from a build that writes them,
// the mate's under the "mg" names.
struct FileSet {
  BevelDesign held;
  int a = 2, m = 1;
  bool mating = false;
  bool spiral = false;
  double pinionHubProjection = 0, gearHubProjection = 0;
};

std::optional<FileSet> ReadFileSet(DesignValueCheck& in, int pitchOption, double pitch, int16_t n1, int16_t n2,
                                   double shaft, bool gearActive) {
  FileSet f;
  BevelDesign& b = f.held;
  f.a = gearActive ? 2 : 1;
  f.m = gearActive ? 1 : 2;
  const int a = f.a, m = f.m;
  // Whether the file carries the mate's values is the file's to say: the
  // reader takes none from a file without them, and no value in force
  // stands in for them.
  const auto build = in.FindInFile("Rovindel Build");
  f.mating = CarriesMatingValues(build ? build->value : "");
  const auto spiral = in.Find("Spiral");
  f.spiral = spiral && spiral->value == "Yes";
  b.BevelMemberIndex = static_cast<int16_t>(a);
  b.BevelPitchOption = static_cast<int16_t>(pitchOption);
  b.BevelDiametralPitch = pitch;
  b.BevelNumberOfTeeth = {0, n1, n2};
  b.BevelPitchAngle[0] = shaft;
  if (const auto angle = Angle(in, in.Find("Pressure Angle"))) b.BevelPressureAngle = *angle;
  if (f.spiral)
    if (const auto angle = Angle(in, in.Find("Spiral Angle"))) b.SpiralAngle = *angle;
  if (const auto k = in.Find("K Factor"); k && !k->value.empty())
    if (const auto value = in.Number(*k)) b.KFactor = *value;
  const double p = kPi / pitch;
  const auto member = [&](int i, const char* plain, const char* mate) { return std::string(i == a ? plain : mate); };
  for (const int i : {a, m}) {
    if (i == m && !f.mating) break;
    StoreLength(in, member(i, "Back Lash", "mgBevelBacklash"), Range::ZeroOrMore, b.BevelBacklash[i]);
    StoreLength(in, member(i, "BevelFaceWidth", "mgBevelFaceWidth"), Range::Positive, b.BevelFaceWidth[i]);
    StoreLength(in, member(i, "CrowntoBack", "mgCrowntoBack"), Range::ZeroOrMore, b.CrowntoBack[i]);
    StoreLength(in, member(i, "Addendum", "mgBevelAddendum"), Range::Positive, b.BevelAddendum[i]);
    StoreLength(in, member(i, "Dedendum", "mgBevelDedendum"), Range::Positive, b.BevelDedendum[i]);
    StoreLength(in, member(i, "Whole Depth", "mgBevelWholeDepth"), Range::Positive, b.BevelWholeDepth[i]);
    StoreLength(in, member(i, "Addendum Modification", "mgBevelModification"), Range::Any,
                b.BevelAddendumModification[i]);
    StoreLength(in, member(i, "Bevel Fillet", "mgBevelFillet"), Range::Positive, b.BevelFillet[i]);
    StoreThickness(in, member(i, "Tooth Thickness", "mgBevelToothThickness"), p, b.BevelToothThickness[i]);
    const std::string hub = i == a ? "HubProjection1"
                                   : std::string(gearActive ? "mgBevelPinion" : "mgBevelGear") + "HubProjection1";
    double projection = 0;
    StoreLength(in, hub, Range::Any, projection);
    (i == 1 ? f.pinionHubProjection : f.gearHubProjection) = projection;
  }
  if (const auto coefficient = in.Find("Addendum Modification Coefficient"))
    if (const auto value = in.Number(*coefficient)) b.BevelAddendumModificationCoef[a] = *value;
  StoreLength(in, "Web", Range::Positive, b.Web);
  if (in.Failed()) return std::nullopt;
  if (!f.mating) {
    // Without the mate's values the shown member's stand for both where
    // the set needs them.
    b.BevelFaceWidth[m] = b.BevelFaceWidth[a];
    b.CrowntoBack[m] = b.CrowntoBack[a];
  }
  return f;
}

// What a derived value is measured in, and how its written text is read.
enum class Kind { Length, Angle, Plain };

struct Derived {
  std::string name;
  double expected;  // inches, degrees or a plain number
  Kind kind;
  std::vector<std::string> from;  // the values of the file it is derived from
};

std::string FromText(const DesignValueCheck& in, const std::vector<std::string>& names) {
  std::vector<std::string> shown;
  for (const std::string& name : names)
    if (const auto field = in.Find(name)) shown.push_back(Quoted(*field));
  std::string text;
  for (size_t i = 0; i < shown.size(); ++i)
    text += (i == 0 ? "" : i + 1 == shown.size() ? " and " : ", ") + shown[i];
  return text;
}

// A value derived for reference agrees with what the design gives to the
// precision it is written to, or the file is refused naming it and the
// values it is derived from.
void Agree(DesignValueCheck& in, const Derived& d, double coneDistance) {
  const auto field = in.Find(d.name);
  if (!field || in.Failed()) return;
  const auto stored = d.kind == Kind::Plain   ? in.Number(*field)
                     : d.kind == Kind::Angle ? in.Degrees(*field)
                                             : in.Inches(*field);
  if (!stored) return;
  const WrittenNumber written = Written(field->value);
  const double unit = d.kind == Kind::Length ? InchesPer(written.unit) : 1;
  // Half the last written decimal, and the rounding that a value derived
  // from the page's four-decimal values carries: an angle's, a length's
  // rounding at the cone distance.
  const double shown = std::pow(10.0, -kShownDecimals) / 2;
  const double carried = d.kind == Kind::Angle ? std::atan(shown / coneDistance) / kRadiansPerDegree : shown * unit;
  const double rounding = std::pow(10.0, -written.decimals) / 2 * unit + carried;
  if (std::abs(*stored - d.expected) <= rounding * (1 + 1e-9)) return;
  in.Refuse(*field, "The design gives " + ShortNumber(d.expected / unit) + written.unit + " here, from " +
                        FromText(in, d.from) + "; a value derived for reference must agree with it to the "
                        "precision it is written.");
}

// The values the file gives for reference, each with what the set gives.
std::vector<Derived> DerivedValues(const FileSet& f, const BevelDesign& c, BevelProportionSystem system) {
  const int a = f.a, m = f.m;
  const std::vector<std::string> teeth = {"Pinion Number of Teeth", "Gear Number of Teeth"};
  const auto with = [](std::vector<std::string> names, std::initializer_list<std::string> more) {
    names.insert(names.end(), more);
    return names;
  };
  const std::vector<std::string> pitchDiameter = with(teeth, {"Diametral Pitch"});
  const std::vector<std::string> cone = with(teeth, {"Pitch Angle Sum"});
  const std::vector<std::string> coneDistance = with(cone, {"Diametral Pitch"});
  std::vector<std::string> proportions = with(teeth, {"Diametral Pitch", "Spiral"});
  if (system == BevelProportionSystem::Spiral) proportions = with(proportions, {"Spiral Angle", "K Factor"});
  if (system == BevelProportionSystem::Manual || system == BevelProportionSystem::NonStandard)
    proportions = with(proportions, {"Addendum Modification", "mgBevelModification"});
  const std::vector<std::string> thickness = with(proportions, {"Pressure Angle", "Back Lash", "mgBevelBacklash"});
  const std::vector<std::string> angles = with(coneDistance, {"Dedendum", "mgBevelDedendum"});
  const std::vector<std::string> crown = with(cone, {"Pitch Diameter", "Addendum", "mgBevelAddendum"});
  const std::vector<std::string> back = with(crown, {"CrowntoBack", "mgCrowntoBack"});
  const std::vector<std::string> mounting = with(back, {"HubProjection1"});
  const bool designed = system == BevelProportionSystem::Straight || system == BevelProportionSystem::Spiral ||
                        system == BevelProportionSystem::Manual;

  std::vector<Derived> rows = {
      {"Pitch Diameter", c.BevelPitchDiameter[a], Kind::Length, pitchDiameter},
      {"Pitch Angle Pinion", c.BevelPitchAngle[1], Kind::Angle, cone},
      {"Pitch Angle Gear", c.BevelPitchAngle[2], Kind::Angle, cone},
      {"Cone Distance", c.ConeDistance, Kind::Length, coneDistance},
      {"Circular Pitch", c.BevelCircularPitch, Kind::Length, {"Diametral Pitch"}},
      {"Tooth Thickness", c.BevelToothThickness[a], Kind::Length, thickness},
      {"PitchApexToCrown", c.PitchApexToCrown[a], Kind::Length, crown},
      {"PitchApextoBack", c.PitchApextoBack[a], Kind::Length, back},
      {a == 1 ? "MountingDistancePinion" : "MountingDistanceGear", c.MountingDistance[a], Kind::Length, mounting},
      {"OutsideDiameter", c.BevelOutsideDiameter[a], Kind::Length, crown},
  };
  if (designed) {
    for (const auto& [name, value] : {std::pair<const char*, double>{"Addendum", c.BevelAddendum[a]},
                                      {"Dedendum", c.BevelDedendum[a]},
                                      {"Whole Depth", c.BevelWholeDepth[a]},
                                      {"Bevel Fillet", c.BevelFillet[a]},
                                      {"Addendum Modification", c.BevelAddendumModification[a]}})
      rows.push_back({name, value, Kind::Length, proportions});
    rows.push_back({"Addendum Modification Coefficient", c.BevelAddendumModificationCoef[a], Kind::Plain,
                    proportions});
  }
  if (system == BevelProportionSystem::Straight) rows.push_back({"K Factor", c.KFactor, Kind::Plain, thickness});
  // The face and root angles follow both members' dedenda: known when the
  // set's system gives them or the file carries the mate's.
  if (designed || f.mating) {
    rows.push_back({"Face Angle", c.BevelFaceAngle[a], Kind::Angle, angles});
    rows.push_back({"Root Angle", c.BevelRootAngle[a], Kind::Angle, angles});
  }
  if (f.mating) {
    const std::vector<Derived> mate = {
        {"mgBevelPitchDiameter", c.BevelPitchDiameter[m], Kind::Length, pitchDiameter},
        {"mgBevelToothThickness", c.BevelToothThickness[m], Kind::Length, thickness},
        {"mgBevelFaceAngle", c.BevelFaceAngle[m], Kind::Angle, angles},
        {"mgBevelRootAngle", c.BevelRootAngle[m], Kind::Angle, angles},
        {"mgBevelDedendumAngle", c.BevelDedendumAngle[m], Kind::Angle, angles},
        {"mgBevelFaceAngleofBlank", c.BevelFaceAngleOfBlank[m], Kind::Angle, angles},
        {"mgBevelOutsideDiameter", c.BevelOutsideDiameter[m], Kind::Length, crown},
        {"mgBevelAddendumCircle", c.BevelAddendumCircle[m], Kind::Length, crown},
        {"mgBevelDedendumCircle", c.BevelDedendumCircle[m], Kind::Length, angles},
        {"mgPitchApexToCrown", c.PitchApexToCrown[m], Kind::Length, crown},
        {"mgPitchApextoBack", c.PitchApextoBack[m], Kind::Length, back},
        {"mgMountingDistance", c.MountingDistance[m], Kind::Length, mounting},
        {m == 1 ? "MountingDistancePinion" : "MountingDistanceGear", c.MountingDistance[m], Kind::Length, mounting},
    };
    rows.insert(rows.end(), mate.begin(), mate.end());
    if (designed)
      for (const auto& [name, value] : {std::pair<const char*, double>{"mgBevelAddendum", c.BevelAddendum[m]},
                                        {"mgBevelDedendum", c.BevelDedendum[m]},
                                        {"mgBevelWholeDepth", c.BevelWholeDepth[m]},
                                        {"mgBevelFillet", c.BevelFillet[m]},
                                        {"mgBevelModification", c.BevelAddendumModification[m]}})
        rows.push_back({name, value, Kind::Length, proportions});
  }
  return rows;
}

// The shown member's root fillet must fit its tooth space, whichever way
// the straight cut draws the flank. A fillet the design derives is named
// as such: only the values it comes from change it.
void CheckFillet(DesignValueCheck& in, const FileSet& f, BevelDesign set, const Derived* derived,
                 bool onlyWithoutRoom = false) {
  const auto field = in.Find("Bevel Fillet");
  if (!field) return;
  const auto list = in.Find("PitchData");
  const auto precision = in.Find("Involute Precision");
  BevelToothSpaceSetting setting;
  setting.DP = BevelEquivalentPitch(set, f.a, list ? LeadingNumber(list->value) : 0, 1);
  // A standard pitch's teeth are cut to the list's pitch, which the pitch
  // check holds to the set's.
  if (!(setting.DP > 0)) return;
  setting.precision = InvolutePrecisionPoints(InvolutePrecisionIndex(precision ? precision->value : ""));
  setting.cut = f.spiral ? BevelCut::Spiral : BevelCut::Straight;
  if (derived == nullptr) set.BevelFillet[f.a] = f.held.BevelFillet[f.a];
  if (BevelFilletFits(set, f.a, setting)) return;
  const WrittenNumber written = Written(field->value);
  const double unit = InchesPer(written.unit);
  const double scale = std::pow(10.0, std::max(written.decimals, 4));
  const double largest = std::floor(LargestBevelFillet(set, f.a, setting) / unit * scale) / scale;
  if (!(largest > 0)) {
    in.RefuseToBuild(*field, std::string("The tooth space has no room for a root fillet: its flanks meet before they reach "
                                  "the root. A smaller pressure angle") + (f.spiral ? " or spiral angle" : "") +
                          " leaves it room.");
    return;
  }
  if (onlyWithoutRoom) return;
  if (derived != nullptr) {
    in.RefuseToBuild(*field, "The root fillet the design gives, " + LengthsText(set.BevelFillet[f.a]) + ", does not fit "
                      "the tooth space: its two fillets would cross at the root. The fillet is derived from " +
                          FromText(in, derived->from) + ", not typed: those values change it.");
    return;
  }
  in.RefuseToBuild(*field, "The root fillet does not fit the tooth space: its two fillets would cross at the root. "
                           "The largest that fits is " + ShortNumber(largest) + written.unit + ".");
}

// The shown member's blank must have an outline that does not cross itself.
void CheckBlank(DesignValueCheck& in, const FileSet& f, const BevelDesign& set) {
  const auto boreField = in.Find("Bore");
  const double bore = boreField ? in.Inches(*boreField).value_or(0) : 0;
  const BevelBlankCheck check = CheckBevelBlank(set, f.a, bore);
  const std::string mountingName = f.a == 1 ? "MountingDistancePinion" : "MountingDistanceGear";
  const auto refuse = [&](const std::string& name, const std::string& why) {
    if (const auto field = in.Find(name)) in.RefuseToBuild(*field, why);
  };
  switch (check.fault) {
    case BevelBlankFault::None: return;
    case BevelBlankFault::PitchAngle:
    case BevelBlankFault::FaceAngle:
      refuse("Face Angle", BevelBuildRefusal(set, f.a, bore));
      return;
    case BevelBlankFault::FaceWidth:
      refuse("BevelFaceWidth", "The face width must be less than the cone distance, " + LengthsText(check.limit) + ".");
      return;
    case BevelBlankFault::BackFaceAheadOfCrown:
      refuse(mountingName, "The back face would lie ahead of the crown: the mounting distance must be greater than "
                           "the pitch apex to crown, " + LengthsText(check.limit) + ".");
      return;
    case BevelBlankFault::BackFacePastAxis:
      refuse(mountingName, "The back face would lie past where the back cone reaches the axis: the mounting "
                           "distance must be less than " + LengthsText(check.limit) + ".");
      return;
    case BevelBlankFault::BackFaceAheadOfToe:
      refuse(mountingName, "The back face would lie ahead of the blank's front face: the mounting distance must be "
                           "greater than " + LengthsText(check.limit) + ".");
      return;
    case BevelBlankFault::WebPastToe:
      refuse("Web", "The web's fillet would begin ahead of the toe: the web must be thinner than " +
                        LengthsText(check.limit) + ".");
      return;
  }
}

// The values the file gives for reference against the set its inputs
// describe, computed as Open computes it, and the tooth space and blank that
// set builds.
void CheckSet(DesignValueCheck& in, int pitchOption, double pitch, int16_t n1, int16_t n2, double shaft,
              bool gearActive) {
  const auto file = ReadFileSet(in, pitchOption, pitch, n1, n2, shaft, gearActive);
  if (!file) return;
  const auto gives = [&](const char* name) {
    const auto field = in.FindInFile(name);
    return field && !field->value.empty();
  };
  const bool givesModification = gives("Addendum Modification") || gives("Tooth Thickness");
  const BevelProportionSystem system =
      BevelSystemOfFile(HeldBevelSystem(file->held, file->spiral, 1), givesModification, file->spiral);
  BevelDesign set = file->held;
  if (!ComputeBevelSet(set, system, 1, file->pinionHubProjection, file->gearHubProjection)) return;
  const std::vector<Derived> derived = DerivedValues(*file, set, system);
  // A thickness the design gives no tooth of (a K factor or backlash past
  // the tooth) is named before the root fillet its space cannot take.
  for (const Derived& row : derived)
    if ((row.name == "Tooth Thickness" || row.name == "mgBevelToothThickness") &&
        !(row.expected > 0 && row.expected < set.BevelCircularPitch))
      Agree(in, row, set.ConeDistance);
  if (in.Failed()) return;
  // A space without a root is named before what follows from it. A fillet
  // the design derives is no value the file can choose: it is checked
  // against the design first, and its fit after, in the design's words; one
  // the designer gives is checked for its fit first.
  const auto fillet = std::find_if(derived.begin(), derived.end(),
                                   [](const Derived& row) { return row.name == "Bevel Fillet"; });
  const Derived* derivedFillet = fillet != derived.end() ? &*fillet : nullptr;
  CheckFillet(in, *file, set, derivedFillet, derivedFillet != nullptr);
  if (in.Failed()) return;
  for (const Derived& row : derived) Agree(in, row, set.ConeDistance);
  if (in.Failed()) return;
  if (derivedFillet != nullptr) CheckFillet(in, *file, set, derivedFillet);
  if (in.Failed()) return;
  CheckBlank(in, *file, set);
}

}  // namespace

void CheckBevelDesign(DesignValueCheck& in) {
  int pitchOption = 0;
  const auto pitch = CheckPitch(in, pitchOption);
  std::optional<double> pinion, gear;
  CheckToothCounts(in, pitchOption, pinion, gear);
  OpenAngle(in, "Pressure Angle", 90, "pressure angle");
  const auto shaft = OpenAngle(in, "Pitch Angle Sum", 180, "shaft angle (the sum of the pitch angles)");
  in.PartLength("BevelFaceWidth", "face width");
  in.PartLength("MountingDistancePinion", "pinion's mounting distance");
  in.PartLength("MountingDistanceGear", "gear's mounting distance");
  in.PartLength("Web", "web");
  const auto gearType = in.Find("GearType");
  in.Word("GearType", {"Pinion Active", "Gear Active"}, "The member built is \"Gear Active\" or \"Pinion Active\".");
  // A straight set keeps the hand its page shows too, and a word the list
  // lacks is taken for no hand at all.
  in.Word("Spiral Direction", {"Right hand", "Left hand"}, "The spiral hand is \"Right hand\" or \"Left hand\".");
  in.Word("Involute Precision", {"Medium", "High", "Low"}, kInvolutePrecisionRule);
  for (const char* member : {"BevelPinion", "BevelGear"}) CheckMemberMountingChoices(in, member);
  const bool gearActive = gearType && WordPosition(gearType->value, {"Pinion Active", "Gear Active"}) == 1;
  if (const std::optional<double> teeth = gearActive ? gear : pinion)
    CheckTeethToDraw(in, std::nearbyint(*teeth), gearActive ? "gear's" : "pinion's");
  if (in.Failed() || !pitch || !pinion || !gear || !shaft) return;

  // The teeth are developed on the back cone, which a flat or hollow pitch
  // cone does not have.
  const auto n1 = static_cast<int16_t>(std::nearbyint(*pinion));
  const auto n2 = static_cast<int16_t>(std::nearbyint(*gear));
  double delta[3] = {*shaft, 0, 0};
  IgnoreErrors([&] { delta[1] = BevelPinionPitchAngle(*shaft, n1, n2); });
  delta[2] = *shaft - delta[1];
  const DesignField shaftField = *in.Find("Pitch Angle Sum");
  for (const int m : {1, 2}) {
    if (delta[m] > 0 && delta[m] < 90) continue;
    in.RefuseToBuild(shaftField, std::string("The ") + (m == 1 ? "pinion" : "gear") + "'s pitch angle comes to " +
                              ShortNumber(delta[m]) +
                              " degrees, which leaves no back cone to develop its teeth on: a bevel member needs a "
                              "pitch angle between 0 and 90 degrees.");
    return;
  }

  // The outside diameter the page will derive: the pitch diameter and two
  // addenda of one over the pitch, leaned by the pitch angle; and the
  // mounting distance of the member the file builds.
  const int a = gearActive ? 2 : 1;
  const double teeth = gearActive ? *gear : *pinion;
  const double outside = teeth / *pitch + 2 / *pitch * std::cos(delta[a] * kRadiansPerDegree);
  if (outside * kMetresPerInch > cad::kLargestPartExtent) {
    const DesignField count = *in.Find(gearActive ? "Gear Number of Teeth" : "Pinion Number of Teeth");
    in.RefuseToBuild(count, "With " + ShortNumber(teeth) + " teeth at " + ShortNumber(*pitch) +
                         " diametral pitch the outside diameter is " + LengthsText(outside, cad::kLargestPartExtent / kMetresPerInch) + "; " +
                         LargestPartText());
    return;
  }
  CheckSpiral(in, gearActive, teeth / *pitch, delta[a]);
  if (in.Failed()) return;
  CheckSet(in, pitchOption, *pitch, n1, n2, *shaft, gearActive);
}

}  // namespace rovindel
