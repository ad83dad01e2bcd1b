#include "persistence/worm_design_check.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/number_entry.h"
#include "core/spur_limits.h"
#include "core/units.h"
#include "core/worm_limits.h"
#include "core/worm_set.h"
#include "persistence/design_value_check.h"
#include "persistence/property_set.h"
#include "platform/cad/solid.h"
#include "standards/standard_list_pages.h"
#include "support/number_format.h"

namespace rovindel {

namespace {

constexpr double kMetresPerInch = kMillimetresPerInch / 1000;
constexpr int kInchUnits = 3;
constexpr int kModulePitch = 1;
// A pitch list's text and the pitch it states agree to the list's four
// decimals; a wider gap is another pitch.
constexpr double kPitchAgreement = 1e-3;
constexpr int kShownDecimals = 4;
// What the formulas run with for a file without its tooth standard.
constexpr int16_t kStandInStandard = 4;

std::optional<double> Count(DesignValueCheck& in, const char* name, double fewest, double most,
                            const std::string& why) {
  const auto field = in.Find(name);
  if (!field) return std::nullopt;
  const auto count = in.Number(*field);
  if (!count) return std::nullopt;
  if (std::nearbyint(*count) < fewest || std::nearbyint(*count) > most) {
    in.Refuse(*field, why);
    return std::nullopt;
  }
  return std::nearbyint(*count);
}

// The pitch kind and the diametral pitch, within the span of the worm pitch
// lists; the list's text must state the same pitch.
std::optional<double> CheckPitch(DesignValueCheck& in) {
  int option = 0;
  if (const auto field = in.Find("PitchOption")) {
    const auto kind = in.Number(*field);
    if (!kind) return std::nullopt;
    if (*kind != 0 && *kind != kModulePitch) {
      in.Refuse(*field, "The pitch kind is 0 (diametral pitch) or 1 (module).");
      return std::nullopt;
    }
    option = static_cast<int>(*kind);
  }
  const auto field = in.Find("Diametral Pitch");
  if (!field) return std::nullopt;
  const auto pitch = in.Number(*field);
  if (!pitch) return std::nullopt;
  if (*pitch < kCoarsestDiametralPitch || *pitch > kFinestDiametralPitch) {
    in.Refuse(*field,
              "The diametral pitch must be between 0.3142 and 254 (module 80.85 mm to 0.1 mm), the span of the "
              "pitch lists.");
    return std::nullopt;
  }
  if (const auto module = in.Find("Modular Pitch")) {
    const auto value = in.Number(*module);
    if (!value) return std::nullopt;
    if (std::abs(*value * *pitch / kMillimetresPerInch - 1) > kPitchAgreement) {
      in.Refuse(*module, "The module must be 25.4 over the \"Diametral Pitch\", " + ShortNumber(*pitch) + ".");
      return std::nullopt;
    }
  }
  if (const auto listed = in.Find("PitchData")) {
    const double number = ParseDecimal(listed->value);
    const double stated = option == kModulePitch && number > 0 ? kMillimetresPerInch / number : number;
    if (!(std::abs(stated / *pitch - 1) <= kPitchAgreement)) {
      in.Refuse(*listed, std::string("The pitch list must show the set's ") +
                             (option == kModulePitch ? "module" : "diametral pitch") + ", that of \"Diametral "
                             "Pitch\", " + ShortNumber(*pitch) + ".");
      return std::nullopt;
    }
    // What is derived follows the module, not its rounded diametral pitch.
    return ModuleSetPitch(option, listed->value, field->value, *pitch);
  }
  return pitch;
}

std::optional<double> PressureAngle(DesignValueCheck& in) {
  const auto field = in.Find("Pressure Angle");
  if (!field) return std::nullopt;
  const auto angle = in.Number(*field);
  if (!angle || WormPressureAngleAccepted(*angle)) return angle;
  in.Refuse(*field, kWormPressureAngleMessage);
  return std::nullopt;
}

// The tooth standard names a row of the worm page's list: its addendum,
// dedendum and fillet follow from it.
int16_t ToothStandard(DesignValueCheck& in) {
  const auto field = in.Find("ToothProportions");
  if (!field) return 0;
  if (const int16_t standard = WormToothStandardOf(field->value)) return standard;
  std::string list;
  for (size_t i = 0; i < kWormToothProportionStandards; ++i)
    list += (list.empty() ? "\"" : ", \"") + std::string(kToothProportionStandards[i]) + "\"";
  in.Refuse(*field, "Tooth proportions for " + field->value + " not found. The worm standards are " + list + ".");
  return 0;
}

// How a number is written in the file: the number, the text after it (its
// unit) and half a step of its last decimal, the precision it was written to.
struct Written {
  double number = 0;
  std::string unit;
  double halfStep = 0;
};

Written WrittenNumber(const std::string& text) {
  Written w;
  w.number = ParseDecimal(text);
  size_t at = text.find_first_not_of(' ');
  if (at == std::string::npos) return w;
  if (text[at] == '+' || text[at] == '-') ++at;
  int decimals = 0;
  bool fraction = false;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '.' || c == ',') {
      if (fraction) break;
      fraction = true;
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      decimals += fraction ? 1 : 0;
    } else {
      break;
    }
  }
  w.unit = text.substr(at);
  while (!w.unit.empty() && w.unit.front() == ' ') w.unit.erase(0, 1);
  w.halfStep = 0.5 * std::pow(10.0, -decimals);
  return w;
}

// Inches per unit of a length's unit text ("mm", "in", none for inches).
double InchesPerUnit(const std::string& unit) {
  const NumberEntry entry = ReadNumberEntry("1" + unit, UnitSystemForIndex(kInchUnits), NumberLocale{});
  return entry.ok && entry.value ? *entry.value : 1;
}

std::string Quoted(const DesignField& field) { return "\"" + field.name + "\" = \"" + field.value + "\""; }

// A value the set derives from its inputs, in inches for a length and in
// degrees for an angle, within the span its inputs' own written precision
// leaves it.
struct Derived {
  const char* name;
  bool length;
  const char* rule;
  std::vector<const char*> from;
  double expected;
  double lo;
  double hi;
};

// The file's derived value must be the one its inputs give, to the precision
// the file writes it; a disagreement names the value and what it comes from.
void CheckAgrees(DesignValueCheck& in, const Derived& d) {
  const auto field = in.Find(d.name);
  if (!field || in.Failed()) return;
  const Written w = WrittenNumber(field->value);
  const double perUnit = d.length ? InchesPerUnit(w.unit) : 1;
  const double value = w.number * perUnit;
  const double slack = w.halfStep * perUnit * (1 + 1e-9) + 1e-12 * std::abs(d.expected);
  if (value >= d.lo - slack && value <= d.hi + slack) return;
  std::string sources;
  for (size_t i = 0; i < d.from.size(); ++i) {
    const auto source = in.Find(d.from[i]);
    const std::string shown = source ? Quoted(*source) : "\"" + std::string(d.from[i]) + "\"";
    sources += (i == 0 ? "" : i + 1 == d.from.size() ? " and " : ", ") + shown;
  }
  // The value as the page shows it, or to the file's decimals where it
  // writes more.
  const int decimals = std::max(kShownDecimals, static_cast<int>(std::lround(-std::log10(2 * w.halfStep))));
  const std::string expected = FormatNumber(d.expected / perUnit, "#0." + std::string(decimals, '0'));
  in.Refuse(*field, std::string(d.rule) + ", which disagrees with " + sources + " (" + expected + w.unit + " here).");
}

// The written span of a length input, in inches: the length and half a step
// of its last decimal, which the page wrote four of: an input written in
// full to fewer is known to no fewer.
struct Span {
  double value = 0;
  double halfStep = 0;
};

std::optional<Span> LengthSpan(DesignValueCheck& in, const char* name) {
  const auto field = in.Find(name);
  if (!field) return std::nullopt;
  const auto inches = in.Inches(*field);
  if (!inches) return std::nullopt;
  const Written w = WrittenNumber(field->value);
  const double halfStep = std::min(w.halfStep, 0.5 * std::pow(10.0, -kShownDecimals));
  return Span{*inches, halfStep * InchesPerUnit(w.unit)};
}

// The length in the unit the file gives a field's length in.
std::string InUnitOf(DesignValueCheck& in, const char* name, double inches) {
  const auto field = in.Find(name);
  const std::string unit = field ? WrittenNumber(field->value).unit : "in";
  return FormatNumber(inches / InchesPerUnit(unit), "#0.0000") + unit;
}

// The hand is given twice, by its number and in words, and both must agree.
void CheckHand(DesignValueCheck& in) {
  std::optional<double> hand;
  if (const auto field = in.Find("iWormDirection")) {
    hand = in.Number(*field);
    if (hand && *hand != 1 && *hand != -1) in.Refuse(*field, "The hand is 1 (right hand) or -1 (left hand).");
  }
  const auto word = in.Word("Direction", {"RIGHT HAND", "LEFT HAND"}, "The hand is \"RIGHT HAND\" or \"LEFT HAND\".");
  const auto number = in.FindInFile("iWormDirection");
  const auto words = in.FindInFile("Direction");
  if (in.Failed() || !word || !number || !words || !hand) return;
  if ((*word == 0) != (*hand == 1))
    in.Refuse(*words, "The hand disagrees with " + Quoted(*number) + ", the " + (*hand == 1 ? "right" : "left") +
                          " hand.");
}

}  // namespace

void CheckWormDesign(DesignValueCheck& in) {
  const std::string invalid = in.Messages().strMsgInvalidTeeth + " ";
  const auto teeth = Count(in, "Gear Number of Teeth", kFewestWormGearTeeth, kMostWormGearTeeth,
                           invalid + "A worm gear takes " + ShortNumber(kFewestWormGearTeeth) + " to " +
                               ShortNumber(kMostWormGearTeeth) + " teeth.");
  const auto threads = Count(in, "iGearThread", kFewestWormThreads, kWormThreadsLimit - 1,
                             "A worm takes " + ShortNumber(kFewestWormThreads) + " to " +
                                 ShortNumber(kWormThreadsLimit - 1) + " threads.");
  if (teeth) CheckTeethToDraw(in, *teeth, "worm gear's");
  const auto pitch = CheckPitch(in);
  const auto pressureAngle = PressureAngle(in);
  const int16_t standard = ToothStandard(in);
  in.PartLength("Gear face width", "gear face width");
  in.PartLength("Worm Length", "worm length");
  in.PartLength("Worm Pitch Diameter", "worm pitch diameter");
  in.PartLength("Worm OD", "worm outside diameter");
  in.PartLength("Gear OD", "gear outside diameter");
  in.PartLength("Worm lead", "worm lead");
  CheckHand(in);
  in.Word("Involute Precision", {"Medium", "High", "Low"}, kInvolutePrecisionRule);
  if (in.Failed() || !teeth || !pitch) return;

  // The gear the page derives from the count and the pitch: its outside
  // diameter is at least the pitch diameter and one addendum each side.
  const double gearPitchDiameter = *teeth / *pitch;
  const double gearOutside = gearPitchDiameter + 2 / *pitch;
  if (gearOutside * kMetresPerInch > cad::kLargestPartExtent) {
    in.RefuseToBuild(*in.Find("Gear Number of Teeth"), "With " + ShortNumber(*teeth) + " teeth at " + ShortNumber(*pitch) +
                                                    " diametral pitch the gear's outside diameter is " +
                                                    LengthsText(gearOutside, cad::kLargestPartExtent / kMetresPerInch) + "; " + LargestPartText());
    return;
  }

  // A value the file lacks is the one in force when it is opened, which the
  // file cannot tell: what is derived from it is not checked. The stand-ins
  // only keep the formulas going.
  const auto worm = LengthSpan(in, "Worm Pitch Diameter");
  const auto face = LengthSpan(in, "Gear face width");
  if (in.Failed()) return;
  const int16_t anyStandard = standard != 0 ? standard : kStandInStandard;
  auto derive = [&](double d, double W) {
    return DeriveWormSet({.teeth = static_cast<int>(*teeth),
                          .threads = static_cast<int>(threads.value_or(1)),
                          .diametralPitch = *pitch,
                          .standard = anyStandard,
                          .wormPitchDiameter = d,
                          .faceWidth = W},
                         1);
  };
  const Span d = worm.value_or(Span{1, 0}), W = face.value_or(Span{1, 0});
  const std::optional<WormDerivedValues> v = derive(d.value, W.value);
  if (!v) return;
  const bool wormKnown = worm && standard != 0;
  if (wormKnown && !WormPitchDiameterAccepted(d.value, v->dedendum)) {
    in.RefuseToBuild(*in.Find("Worm Pitch Diameter"),
                     WormPitchDiameterMessage(InUnitOf(in, "Worm Pitch Diameter", 2 * v->dedendum)));
    return;
  }
  if (const auto length = in.Find("Worm Length"); length && wormKnown) {
    const auto inches = in.Inches(*length);
    if (inches && !WormLengthAccepted(*inches, v->wormOutside)) {
      in.RefuseToBuild(*length, WormLengthMessage(InUnitOf(in, "Worm Length", 2 * WormChamfer(v->wormOutside))));
      return;
    }
  }

  // The worm's pitch diameter and the face width are inputs written to a few
  // decimals; what is derived from them is known to the span they leave.
  std::vector<WormDerivedValues> corners;
  for (const double dd : {d.value - d.halfStep, d.value + d.halfStep})
    for (const double WW : {W.value - W.halfStep, W.value + W.halfStep})
      if (const auto c = derive(dd, WW)) corners.push_back(*c);
  auto span = [&](double WormDerivedValues::*value, const char* name, bool length, const char* rule,
                  std::vector<const char*> from) {
    double lo = (*v).*value, hi = lo;
    for (const WormDerivedValues& c : corners) lo = std::min(lo, c.*value), hi = std::max(hi, c.*value);
    return Derived{name, length, rule, std::move(from), (*v).*value, lo, hi};
  };
  const Derived derived[] = {
      span(&WormDerivedValues::gearPitchDiameter, "Worm Gear Pitch Diameter", true,
           "The gear's pitch diameter is its teeth over the diametral pitch",
           {"Gear Number of Teeth", "Diametral Pitch"}),
      span(&WormDerivedValues::axialPitch, "Worm gear lead", true,
           "The worm's axial pitch, the gear's circular pitch, is pi over the diametral pitch", {"Diametral Pitch"}),
      span(&WormDerivedValues::axialPitch, "Circular pitch", true, "The circular pitch is pi over the diametral pitch",
           {"Diametral Pitch"}),
      span(&WormDerivedValues::lead, "Worm lead", true, "The worm's lead is its threads times its axial pitch",
           {"iGearThread", "Diametral Pitch"}),
      span(&WormDerivedValues::leadAngle, "Worm lead angle", false,
           "The lead angle is that of the worm's lead on its pitch diameter",
           {"iGearThread", "Diametral Pitch", "Worm Pitch Diameter"}),
      span(&WormDerivedValues::centreDistance, "Center distance", true,
           "The centre distance is half the sum of the two pitch diameters",
           {"Worm Pitch Diameter", "Gear Number of Teeth", "Diametral Pitch"}),
      span(&WormDerivedValues::addendum, "Addendum", true,
           "The addendum is the tooth standard's at the diametral pitch", {"ToothProportions", "Diametral Pitch"}),
      span(&WormDerivedValues::dedendum, "Dedendum", true,
           "The dedendum is the tooth standard's at the diametral pitch", {"ToothProportions", "Diametral Pitch"}),
      span(&WormDerivedValues::filletRadius, "Fillet radius", true,
           "The fillet radius is the tooth standard's at the diametral pitch",
           {"ToothProportions", "Diametral Pitch"}),
      span(&WormDerivedValues::wormOutside, "Worm OD", true,
           "The worm's outside diameter is its pitch diameter and two addenda",
           {"Worm Pitch Diameter", "ToothProportions", "Diametral Pitch"}),
      span(&WormDerivedValues::gearOutside, "Gear OD", true,
           "The gear's outside diameter is its throat and the rise of the throat over the face width",
           {"Worm Pitch Diameter", "Gear face width", "Gear Number of Teeth", "ToothProportions", "Diametral Pitch"}),
  };
  for (const Derived& row : derived)
    if (std::all_of(row.from.begin(), row.from.end(), [&](const char* name) { return in.Find(name).has_value(); }))
      CheckAgrees(in, row);
  if (in.Failed()) return;

  if (wormKnown && threads && pressureAngle) {
    WormDesign thread;
    thread.iGearThread = static_cast<int16_t>(*threads);
    thread.WormLead = v->lead;
    thread.WormPressureAngle = *pressureAngle;
    thread.WormDedendum = v->dedendum;
    thread.WormPitchDiameter = d.value;
    thread.WormLeadAngle = v->leadAngle;
    if (const auto fault = WormThreadFault(thread)) in.RefuseToBuild(*in.Find("Pressure Angle"), *fault);
  }

  // The worm's own bore stays inside the root of its thread, as Create
  // holds it.
  if (const auto boreField = in.Find("Worm Bore"); boreField && !in.Failed()) {
    const auto bore = in.Inches(*boreField);
    const double root = d.value - 2 * v->dedendum;
    if (bore && *bore < 0)
      in.Refuse(*boreField, "Please enter a number equal to or greater than 0.");
    else if (bore && *bore > 0 && wormKnown && *bore >= root)
      in.RefuseToBuild(*boreField,
                "The bore must be smaller than the worm's root diameter, " + InUnitOf(in, "Worm Bore", root) + ".");
  }
  if (in.Failed()) return;

  MountingLimits& mounting = in.Mounting();
  mounting.root = DesignField{"Gear root diameter",
                              FormatNumber(v->gearPitchDiameter - 2 * v->dedendum, "#0.0000") + "in"};
  mounting.width = in.Find("Gear face width");
}

}  // namespace rovindel
