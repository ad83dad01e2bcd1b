#include "persistence/spline_design_check.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "core/angle_functions.h"
#include "core/number_entry.h"
#include "core/spline_limit_rules.h"
#include "core/spline_limits.h"
#include "core/spline_model.h"
#include "core/units.h"
#include "persistence/design_value_check.h"
#include "persistence/property_set.h"
#include "persistence/custom_info_readers.h"
#include "platform/cad/solid.h"
#include "standards/spline_pitch_texts.h"

namespace rovindel {

namespace {

constexpr double kMetresPerInch = 0.0254;
constexpr int kInchUnits = 3;

constexpr std::array<std::string_view, 3> kFitNames = {"FILLET ROOT SIDE FIT", "FLAT ROOT SIDE FIT",
                                                       "FLAT ROOT MAJOR DIAMETER FIT"};

class SplineChecker {
 public:
  SplineChecker(const DesignTemplateFile& file, const MessageTexts& messages) : file_(file), messages_(messages) {}

  std::optional<std::string> Text(const char* name) const { return DesignFileValue(file_, name); }

  void Refuse(const char* name, const std::string& value, const std::string& why) {
    if (!fault_) fault_ = "\"" + std::string(name) + "\" = \"" + value + "\": " + why;
  }

  // A plain number; the page's words when it is none.
  std::optional<double> Number(const char* name) {
    const auto value = Text(name);
    if (!value) return std::nullopt;
    const auto number = WrittenNumber(*value);
    if (!number || !std::isfinite(*number)) {
      Refuse(name, *value, NoValueReason(*value, UnitSystemForIndex(kInchUnits), messages_));
      return std::nullopt;
    }
    return number;
  }

  // A length with the unit it carries, in inches.
  std::optional<double> Inches(const char* name, const std::string& value) {
    const NumberEntry entry = ReadNumberEntry(value, UnitSystemForIndex(kInchUnits), NumberLocale{});
    if (!entry.ok || !entry.value) {
      Refuse(name, value, NoValueReason(value, UnitSystemForIndex(kInchUnits), messages_));
      return std::nullopt;
    }
    return entry.value;
  }

  // A length the part is built to: greater than 0 and no larger than a part.
  std::optional<double> PartLength(const char* name, const char* what) {
    const auto value = Text(name);
    if (!value) return std::nullopt;
    const auto inches = Inches(name, *value);
    if (!inches) return std::nullopt;
    if (*inches <= 0) {
      Refuse(name, *value, messages_.strMsgGreaterThanZero);
      return std::nullopt;
    }
    if (!WithinLargestPart(*inches)) {
      Refuse(name, *value, PastLargestPartText(what, DesignField{name, *value}));
      return std::nullopt;
    }
    return inches;
  }

  static std::string LargestPart() {
    return "the largest part Rovindel models is " + LengthsText(cad::kLargestPartExtent / kMetresPerInch) + ".";
  }

  bool Failed() const { return fault_.has_value(); }
  const std::optional<std::string>& Fault() const { return fault_; }
  const MessageTexts& Messages() const { return messages_; }

 private:
  const DesignTemplateFile& file_;
  const MessageTexts& messages_;
  std::optional<std::string> fault_;
};

struct SplineChoices {
  int16_t style = 0;
  bool inch = true;
  bool noClass = false;
};

void CheckStyle(SplineChecker& in, SplineChoices& choices) {
  const auto style = in.Number("SplinePressureAngleStyle");
  if (!style) return;
  if (*style != std::nearbyint(*style) || *style < 0 || *style > 3)
    in.Refuse("SplinePressureAngleStyle", *in.Text("SplinePressureAngleStyle"),
              "The pressure angle style is 0 (30 deg), 1 (37.5 deg), 2 (45 deg) or 3 (non-standard).");
  else
    choices.style = static_cast<int16_t>(*style);
}

// A typed angle where the page lets one be typed (the non-standard style,
// or no class); else the style's own angle.
void CheckAngle(SplineChecker& in, const SplineChoices& choices) {
  const auto angleText = in.Text("Pressure Angle");
  if (!angleText || in.Failed()) return;
  const double angle = LeadingNumber(*angleText);
  if (choices.style == 3 || choices.noClass) {
    if (!(angle >= kLeastSplinePressureAngle && angle <= kMostSplinePressureAngle))
      in.Refuse("Pressure Angle", *angleText, "Please enter a number between 10 and 45.");
  } else if (std::abs(angle - kSplineStyleAngles[static_cast<size_t>(choices.style)]) > 0.0005) {
    in.Refuse("Pressure Angle", *angleText,
              "The pressure angle of this style is " + ShortNumber(kSplineStyleAngles[static_cast<size_t>(choices.style)]) +
                  " deg.");
  }
}

// The data-sheet reader and the information window name a module by its
// number alone ("2 Module", "2.5 Module"), not by a list item; the module's
// own field is checked against the list beside it.
bool IsWrittenModuleText(std::string_view text) {
  constexpr std::string_view kSuffix = " Module";
  if (!text.ends_with(kSuffix)) return false;
  const std::string_view number = text.substr(0, text.size() - kSuffix.size());
  double value = 0;
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  return !number.empty() && ec == std::errc() && end == number.data() + number.size() && value > 0;
}

// The diametral pitch a pitch list's text shows: an inch item's pitch, or
// 25.4 over a module; none for a text that names no spline pitch.
std::optional<double> PitchOfText(std::string_view text) {
  if (IsWrittenModuleText(text) || (IsSplinePitchText(text) && !text.ends_with("Pitch"))) {
    const double module = LeadingNumber(text);
    return module > 0 ? std::optional<double>(kMillimetresPerInch / module) : std::nullopt;
  }
  if (IsSplinePitchText(text)) return LeadingNumber(text);
  return std::nullopt;
}

std::string StyleWords(int16_t style) {
  return style == 3 ? "the non-standard pressure angle"
                    : "the " + ShortNumber(kSplineStyleAngles[static_cast<size_t>(style)]) + " deg pressure angle";
}

// The style whose pitch list holds the spline's pitches: that of the
// standard angle the spline is computed at, which a spline of no class may
// type whatever its style; the non-standard style's list holds them all.
int16_t ListStyle(SplineChecker& in, int16_t style) {
  const auto text = in.Text("Pressure Angle");
  if (style == 3 || !text) return style;
  const double angle = LeadingNumber(*text);
  for (int16_t standard = 0; standard < static_cast<int16_t>(kSplineStyleAngles.size()); ++standard)
    if (angle == kSplineStyleAngles[static_cast<size_t>(standard)]) return standard;
  return style;
}

bool Agrees(double value, double expected) { return std::abs(value - expected) <= 1e-6 * std::abs(expected); }

// An inch spline is built to its "Diametral Pitch" and a metric one to its
// "Module", which the pitch list of the pressure angle's style must offer;
// the list's text, its code, the stub pitch and the other pitch are what
// the page shows of it, and must say the same.
void CheckPitches(SplineChecker& in, SplineChoices& choices) {
  const auto pitchText = in.Text("Pitch");
  std::optional<double> shown;
  if (pitchText) {
    shown = PitchOfText(*pitchText);
    if (!shown) {
      in.Refuse("Pitch", *pitchText, "The pitch is not one of the spline pitch list's choices.");
      return;
    }
    choices.inch = pitchText->ends_with("Pitch");
  }
  const auto code = in.Number("PitchOption");
  if (in.Failed()) return;
  if (code && (*code != std::nearbyint(*code) || *code < kFirstSplinePitchCode || *code > kLastSplinePitchCode)) {
    in.Refuse("PitchOption", *in.Text("PitchOption"), "The pitch option is a code from 1 to 32.");
    return;
  }
  const char* driverName = choices.inch ? "Diametral Pitch" : "Module";
  const auto driver = in.Number(driverName);
  if (in.Failed()) return;
  if (driver && *driver <= 0) {
    in.Refuse(driverName, *in.Text(driverName), in.Messages().strMsgGreaterThanZero);
    return;
  }
  // Without the driving pitch the list's text is the pitch the page takes.
  const std::optional<double> pitch =
      driver ? std::optional<double>(choices.inch ? *driver : kMillimetresPerInch / *driver) : shown;
  if (!pitch) return;
  const char* pitchName = driver ? driverName : "Pitch";
  const int16_t listStyle = ListStyle(in, choices.style);
  if (!SplineStyleOffers(listStyle, SplinePitchCodeOfPitch(*pitch))) {
    in.Refuse(pitchName, *in.Text(pitchName),
              "The spline pitch list of " + StyleWords(listStyle) + " does not offer this pitch.");
    return;
  }
  if (!driver) return;
  const std::string drives = ", which disagrees with \"" + std::string(driverName) + "\" = \"" +
                             *in.Text(driverName) + "\", the pitch the spline is built to";
  const auto agree = [&](const char* name, std::optional<double> value, double expected, const std::string& shows) {
    if (value && !in.Failed() && !Agrees(*value, expected))
      in.Refuse(name, *in.Text(name), "This pitch is " + shows + drives + " (" + ShortNumber(expected) + " here).");
  };
  agree("Pitch", shown ? std::optional<double>(LeadingNumber(*pitchText)) : std::nullopt,
        choices.inch ? *pitch : kMillimetresPerInch / *pitch, choices.inch ? "the diametral pitch" : "the module");
  if (code && !in.Failed()) {
    const auto kind = static_cast<int16_t>(*code);
    const std::string words = kind < kFirstSplineModuleCode
                                  ? ShortNumber(*SplineDiametralPitchOf(kind)) + " diametral pitch"
                                  : "the module " + ShortNumber(kSplineModules[kind - kFirstSplineModuleCode]);
    if (!Agrees(*SplineDiametralPitchOf(kind), *pitch))
      in.Refuse("PitchOption", *in.Text("PitchOption"), "This code is " + words + drives + ".");
  }
  if (choices.inch)
    agree("Module", in.Number("Module"), kMillimetresPerInch / *pitch, "the module");
  else
    agree("Diametral Pitch", in.Number("Diametral Pitch"), *pitch, "the diametral pitch");
  agree("Stub Pitch", in.Number("Stub Pitch"), 2 * *pitch, "the stub pitch");
}

void CheckClassAndFit(SplineChecker& in, SplineChoices& choices) {
  if (const auto quality = in.Text("Quality Class")) {
    bool known = *quality == "No Class";
    for (const char* cls : {"Class 4", "Class 5", "Class 6", "Class 7"})
      known = known || *quality == cls || *quality == std::string(cls) + "h";
    if (!known) {
      in.Refuse("Quality Class", *quality, "The class is \"No Class\" or \"Class 4\" to \"Class 7\".");
      return;
    }
    choices.noClass = *quality == "No Class";
  }
  const auto fit = in.Text("Type of Fit");
  if (!fit) return;
  size_t index = 0;
  while (index < kFitNames.size() && kFitNames[index] != *fit) ++index;
  if (index == kFitNames.size())
    in.Refuse("Type of Fit", *fit, "The fit is one of " + std::string(kFitNames[0]) + ", " +
                                       std::string(kFitNames[1]) + " and " + std::string(kFitNames[2]) + ".");
  else if (index != 0 && (choices.style == 1 || choices.style == 2))
    in.Refuse("Type of Fit", *fit, "A spline of 37.5 or 45 deg pressure angle has the fillet root side fit only.");
}

void CheckTeethAndSize(SplineChecker& in, const SplineChoices& choices) {
  const auto teeth = in.Number("Number of Teeth");
  if (in.Failed()) return;
  const int most = MostSplineTeeth(choices.style, choices.inch, choices.noClass);
  if (teeth && (*teeth != std::nearbyint(*teeth) || *teeth < kFewestSplineTeeth || *teeth > most)) {
    in.Refuse("Number of Teeth", *in.Text("Number of Teeth"),
              "Number of Teeth must be between 6 and " + std::to_string(most) + ".");
    return;
  }
  const auto pitch = in.Number("Diametral Pitch");
  if (teeth && pitch && *pitch > 0) {
    const double major = (*teeth + 1) / *pitch;  // the external major diameter, inches
    if (major * kMetresPerInch > cad::kLargestPartExtent)
      in.Refuse("Number of Teeth", *in.Text("Number of Teeth"),
                "With " + ShortNumber(*teeth) + " teeth at " + ShortNumber(*pitch) + " diametral pitch the major diameter is " +
                    LengthsText(major, cad::kLargestPartExtent / kMetresPerInch) + "; " + SplineChecker::LargestPart());
  }
}

// The internal spline's part must hold its teeth: its outside diameter no
// smaller than the minimum minor diameter, the second number of "Minor
// Diameter"; one on the minor circle Create builds an inch wider.
void CheckOutsideDiameter(SplineChecker& in) {
  const auto od = in.PartLength("Spline OD", "outside diameter");
  const auto minor = in.Text("Minor Diameter");
  // A limit the calculation could not give is written "N/A": nothing to hold the diameter to.
  if (!od || !minor || in.Failed() || *minor == "N/A") return;
  const size_t slash = minor->find('/');
  if (slash == std::string::npos) return;
  const auto least = in.Inches("Minor Diameter", minor->substr(slash + 1));
  if (least && *od < *least)
    in.Refuse("Spline OD", *in.Text("Spline OD"),
              "The outside diameter must not be less than the internal spline's minimum minor diameter, " +
                  ShortNumber(*least) + " in.");
}

// A limit of the member the file holds, under its name; a range names the
// maximum and the minimum, in the order written.
struct LimitName {
  const char* name;
  double SplineData::*first;
  double SplineData::*second = nullptr;
};

using Sd = SplineData;
constexpr std::array<LimitName, 8> kExternalLimits = {{
    {"-Min Actual", &Sd::SplineToothThicknessActMin},
    {"-Max Effective", &Sd::SplineToothThicknessEffMax},
    {"-Max Actual", &Sd::SplineToothThicknessActMax},
    {"-Min Effective", &Sd::SplineToothThicknessEffMin},
    {"Major Diameter", &Sd::SplineMajorDiaExtMax, &Sd::SplineMajorDiaExtMin},
    {"Minor Diameter (Min)", &Sd::SplineMinorDiaExtMin},
    {"Minor Diameter (Max)", &Sd::SplineMinorDiaExtMax},
    {"Form Diameter", &Sd::SplineFormDiameterExt},
}};
constexpr std::array<LimitName, 8> kInternalLimits = {{
    {"-Max Actual", &Sd::SplineSpaceWidthActMax},
    {"-Min Effective", &Sd::SplineSpaceWidthEffMin},
    {"-Min Actual", &Sd::SplineSpaceWidthActMin},
    {"-Max Effective", &Sd::SplineSpaceWidthEffMax},
    {"Major Diameter (Max)", &Sd::SplineMajorDiaIntMax},
    {"Major Diameter", &Sd::SplineMajorDiaIntMax, &Sd::SplineMajorDiaIntMin},
    {"Minor Diameter", &Sd::SplineMinorDiaIntMax, &Sd::SplineMinorDiaIntMin},
    {"Form Diameter", &Sd::SplineFormDiameterInt},
}};

// The widths, diameters and fillet the file gives its member are those the
// part is built to where it has no class, and are what the page shows of
// the standard's where it has one: either way held to the rules a part is
// built by. A limit written "N/A" was not computed.
void CheckLimits(SplineChecker& in, bool external, const MessageTexts& messages) {
  if (const auto fillet = in.Text("Spline Fillet")) {
    const auto radius = LocaleNumber(*fillet, NumberLocale{});
    if (radius && std::isfinite(*radius) && *radius <= 0)
      in.Refuse("Spline Fillet", *fillet, messages.strMsgGreaterThanZero);
  }
  const auto& names = external ? kExternalLimits : kInternalLimits;
  SplineData limits;
  for (double SplineData::*field : kSplineLimitFields) limits.*field = kSplineNotComputed;
  const auto pitch = in.Number("Diametral Pitch");
  limits.SplineCircularPitch = pitch && *pitch > 0 ? kPi / *pitch : kSplineNotComputed;
  for (const LimitName& limit : names) {
    const auto text = in.Text(limit.name);
    if (!text || *text == "N/A" || in.Failed()) continue;
    const size_t slash = text->find('/');
    if (limit.second == nullptr) {
      if (const auto inches = in.Inches(limit.name, *text)) limits.*limit.first = *inches;
    } else if (slash != std::string::npos && slash >= 2) {
      const std::string unit = text->substr(text->size() - 2);
      const auto first = in.Inches(limit.name, text->substr(0, slash) + unit);
      const auto second = in.Inches(limit.name, text->substr(slash + 1));
      if (first && second) {
        limits.*limit.first = *first;
        limits.*limit.second = *second;
      }
    }
  }
  if (in.Failed()) return;
  const auto fault = CheckSplineLimits(limits);
  if (!fault) return;
  const auto nameOf = [&](double SplineData::*field) -> const LimitName& {
    for (const LimitName& limit : names)
      if ((limit.first == field || limit.second == field) && in.Text(limit.name)) return limit;
    return names.front();
  };
  const LimitName& refused = nameOf(fault->field);
  const std::string refusedText = *in.Text(refused.name);
  // A length in the unit the refused value carries.
  const auto length = [&](double inches) {
    return refusedText.ends_with("mm") ? ShortNumber(inches * kMillimetresPerInch) + " mm"
                                       : ShortNumber(inches) + " in";
  };
  std::string other = length(limits.SplineCircularPitch);
  if (fault->other != nullptr) {
    const LimitName& second = nameOf(fault->other);
    other = &second == &refused ? length(limits.*fault->other)
                                : "\"" + std::string(second.name) + "\" = \"" + *in.Text(second.name) + "\"";
  }
  in.Refuse(refused.name, refusedText, SplineLimitRuleText(*fault, other, messages.strMsgGreaterThanZero));
}

}  // namespace

std::optional<std::string> CheckSplineDesignValues(const DesignTemplateFile& file, const MessageTexts& messages) {
  SplineChecker in(file, messages);
  SplineChoices choices;
  CheckStyle(in, choices);
  if (!in.Failed()) CheckPitches(in, choices);
  if (!in.Failed()) CheckClassAndFit(in, choices);
  if (!in.Failed()) CheckAngle(in, choices);
  if (!in.Failed()) CheckTeethAndSize(in, choices);
  if (!in.Failed()) {
    if (const auto type = in.Text("SplineType"); type && *type != "External" && *type != "Internal" && *type != "Both")
      in.Refuse("SplineType", *type, "The spline is \"External\", \"Internal\" or \"Both\".");
  }
  if (!in.Failed()) in.PartLength("External Spline Length", "external spline length");
  if (!in.Failed()) in.PartLength("Internal Spline Length", "internal spline length");
  if (!in.Failed()) {
    const auto type = in.Text("SplineType");
    if (type && *type != "External") CheckOutsideDiameter(in);
    if (!in.Failed()) CheckLimits(in, !type || *type != "Internal", messages);
  }
  return in.Fault();
}

void CheckSplineDesign(DesignValueCheck& in) {
  if (const auto refusal = CheckSplineDesignValues(in.File(), in.Messages())) in.Refuse(*refusal);
  in.Word("Involute Precision", {"Medium", "High", "Low"}, kInvolutePrecisionRule);
  // An internal spline alone takes no bore or hub; an external one takes
  // them within its length.
  const auto members = in.Find("SplineType");
  in.Mounting().mounted = !(members && members->value == "Internal");
  if (const auto length = in.Find("External Spline Length"); length && length->value != "N/A")
    in.Mounting().width = length;
}

}  // namespace rovindel
