#include "persistence/spline_design_check.h"

#include <array>
#include <charconv>
#include <cmath>
#include <sstream>
#include <string_view>

#include "core/number_entry.h"
#include "core/spline_limits.h"
#include "core/units.h"
#include "persistence/design_value_check.h"
#include "persistence/custom_info_readers.h"
#include "platform/cad/solid.h"
#include "standards/spline_pitch_texts.h"

namespace rovindel {

namespace {

constexpr double kMetresPerInch = 0.0254;
constexpr int kInchUnits = 3;

constexpr std::array<std::string_view, 3> kFitNames = {"FILLET ROOT SIDE FIT", "FLAT ROOT SIDE FIT",
                                                       "FLAT ROOT MAJOR DIAMETER FIT"};

std::string Short(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

std::string LengthsText(double inches) { return Short(inches * kMetresPerInch) + " m (" + Short(inches) + " in)"; }

// Equal to one of the page's pitches (or modules), or to one of the other
// kind's converted, as the page stores every pitch both ways.
bool AmongSplinePitches(double value, bool module) {
  const auto near = [value](double candidate) { return std::abs(value - candidate) <= 1e-6 * candidate; };
  for (double pitch : kSplineInchPitches)
    if (near(module ? kMillimetresPerInch / pitch : pitch)) return true;
  for (double m : kSplineModules)
    if (near(module ? m : kMillimetresPerInch / m)) return true;
  return false;
}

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
    const auto number = LocaleNumber(*value, NumberLocale{});
    if (!number || !std::isfinite(*number)) {
      Refuse(name, *value, messages_.strMsgEnterNumber);
      return std::nullopt;
    }
    return number;
  }

  // A length with the unit it carries, in inches.
  std::optional<double> Inches(const char* name, const std::string& value) {
    const NumberEntry entry = ReadNumberEntry(value, UnitSystemForIndex(kInchUnits), NumberLocale{});
    if (!entry.ok || !entry.value) {
      Refuse(name, value, messages_.strMsgEnterNumber);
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
    if (*inches * kMetresPerInch > cad::kLargestPartExtent) {
      Refuse(name, *value, std::string("The ") + what + " is " + LengthsText(*inches) + "; " + LargestPart());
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
              "The pressure angle of this style is " + Short(kSplineStyleAngles[static_cast<size_t>(choices.style)]) +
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

void CheckPitches(SplineChecker& in, SplineChoices& choices) {
  if (const auto pitch = in.Text("Pitch")) {
    if (!IsSplinePitchText(*pitch) && !IsWrittenModuleText(*pitch)) {
      in.Refuse("Pitch", *pitch, "The pitch is not one of the spline pitch list's choices.");
      return;
    }
    choices.inch = pitch->ends_with("Pitch");
  }
  if (const auto code = in.Number("PitchOption")) {
    if (*code != std::nearbyint(*code) || *code < kFirstSplinePitchCode || *code > kLastSplinePitchCode) {
      in.Refuse("PitchOption", *in.Text("PitchOption"), "The pitch option is a code from 1 to 32.");
      return;
    }
  }
  for (const auto& [name, module] : {std::pair{"Diametral Pitch", false}, std::pair{"Module", true}}) {
    const auto value = in.Number(name);
    if (in.Failed()) return;
    if (value && !AmongSplinePitches(*value, module))
      in.Refuse(name, *in.Text(name),
                module ? "The module is not one of the spline pitch list's modules."
                       : "The diametral pitch is not one of the spline pitch list's pitches.");
  }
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
                "With " + Short(*teeth) + " teeth at " + Short(*pitch) + " diametral pitch the major diameter is " +
                    LengthsText(major) + "; " + SplineChecker::LargestPart());
  }
}

// The internal spline's part must hold its teeth: its outside diameter
// greater than the minimum minor diameter, the second number of "Minor
// Diameter".
void CheckOutsideDiameter(SplineChecker& in) {
  const auto od = in.PartLength("Spline OD", "outside diameter");
  const auto minor = in.Text("Minor Diameter");
  // A limit the calculation could not give is written "N/A": nothing to hold the diameter to.
  if (!od || !minor || in.Failed() || *minor == "N/A") return;
  const size_t slash = minor->find('/');
  if (slash == std::string::npos) return;
  const auto least = in.Inches("Minor Diameter", minor->substr(slash + 1));
  if (least && *od <= *least)
    in.Refuse("Spline OD", *in.Text("Spline OD"),
              "The outside diameter must be greater than the internal spline's minimum minor diameter, " +
                  Short(*least) + " in.");
}

}  // namespace

std::optional<std::string> CheckSplineDesignValues(const DesignTemplateFile& file, const MessageTexts& messages) {
  SplineChecker in(file, messages);
  SplineChoices choices;
  CheckPitches(in, choices);
  if (!in.Failed()) CheckStyle(in, choices);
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
  }
  return in.Fault();
}

void CheckSplineDesign(DesignValueCheck& in) {
  if (const auto refusal = CheckSplineDesignValues(in.File(), in.Messages())) in.Refuse(*refusal);
}

}  // namespace rovindel
