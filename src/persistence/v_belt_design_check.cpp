/*
 * Checks the values of a V-belt or Poly-V pulley design against the groove tables and against one
 * another. The belt type, groove form, groove count and pitch diameter come first, since together
 * they select the groove; the outside diameter, width and groove bottom are then computed from it
 * and held against the largest part, the bore and the stated outside diameter. Problems are
 * recorded on the DesignValueCheck passed in, and the computed width is left there for the
 * mounting limits. Without a belt type or a pitch diameter the check ends early and sets no width.
 */
#include "persistence/v_belt_design_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "core/pulley_types.h"
#include "core/units.h"
#include "core/v_belt_grooves.h"
#include "core/v_belt_limits.h"
#include "persistence/design_value_check.h"
#include "persistence/property_set.h"
#include "persistence/written_length.h"
#include "platform/cad/solid.h"
#include "support/number_format.h"

namespace rovindel {

namespace {

constexpr double kMetresPerInch = kMillimetresPerInch / 1000;

template <std::size_t N>
bool OneOf(const std::array<std::string_view, N>& texts, const std::string& value) {
  return std::find(texts.begin(), texts.end(), value) != texts.end();
}

std::string Inches(double value) { return FormatNumber(value, "#0.0000") + "in"; }

std::string Named(const DesignField& field) { return "\"" + field.name + "\" = \"" + field.value + "\""; }

}  // namespace

void CheckVBeltDesign(DesignValueCheck& in) {
  const auto typeField = in.Find("Belt Type");
  if (!typeField) return;
  if (!OneOf(kPulleyTypes, typeField->value)) {
    std::string known;
    for (std::string_view text : kPulleyTypes) known += (known.empty() ? "" : ", ") + std::string(text);
    in.Refuse(*typeField, "The belt types are " + known + ".");
    return;
  }
  const std::string& section = typeField->value;
  const auto deepField = in.Find("Deep Groove");
  // A missing field, or an answer that reads as neither yes nor no, compares unequal to true, so
  // the groove counts as a standard one.
  const bool deep = deepField && YesNoValue(deepField->value) == true;
  if (deep && !OneOf(kDeepGroovePulleyTypes, section)) {
    in.Refuse(*deepField, "Deep grooves are made for the A, B, C, D and E sections only, not for the " + section + ".");
    return;
  }

  int grooves = 1;
  if (const auto groovesField = in.Find("Number of Grooves")) {
    const auto count = in.Number(*groovesField);
    if (!count) return;
    // The whole-number and range tests come before the cast below, which would cut 2.5 down to 2
    // unnoticed.
    if (*count != std::nearbyint(*count) || *count < kFewestGrooves || *count > kMostGrooves) {
      in.Refuse(*groovesField, kGroovesMessage);
      return;
    }
    grooves = static_cast<int>(*count);
  }

  const auto pitchField = in.Find("Pitch Diameter");
  if (!pitchField) return;
  const auto pitch = in.Inches(*pitchField, "pitch diameter");
  if (!pitch) return;
  if (!(*pitch > 0)) {
    in.Refuse(*pitchField, in.Messages().strMsgGreaterThanZero);
    return;
  }
  VBeltGroove groove;
  if (!LoadGrooveValues(groove, section, deep, *pitch, 1, grooves)) {
    in.RefuseToBuild(*pitchField, "The groove tables hold no " + std::string(deep ? "deep " : "") + "groove of the " +
                               section + " at this pitch diameter.");
    return;
  }
  const double od = *pitch + 2.0 * groove.VBeltPitchLineOffset;
  const double width = IsPolyVSection(section) ? PolyVWidthOf(groove, grooves) : VBeltWidthOf(groove, grooves);
  // The larger of the two decides, as a pulley with many grooves can be wider than its diameter;
  // inches become metres to match the limit.
  if (std::max(od, width) * kMetresPerInch > cad::kLargestPartExtent) {
    in.RefuseToBuild(*pitchField, "The pulley is " + LengthsText(std::max(od, width), cad::kLargestPartExtent / kMetresPerInch) + " across; " + LargestPartText());
    return;
  }
  // The groove counts on both sides: a pitch diameter of 5 with an offset of 0.1 and a depth of
  // 0.5 gives 5.2 outside and 4.2 at the bottom.
  const double bottom = od - 2.0 * groove.GrooveDepth;
  double bore = 0;
  const auto boreField = in.Find("Bore");
  if (boreField) {
    const auto inches = in.Inches(*boreField);
    if (!inches) return;
    bore = std::max(*inches, 0.0);
  }
  if (!(bottom > 0)) {
    in.RefuseToBuild(*pitchField, "The grooves reach the axis: their bottom diameter is " + Inches(bottom) +
                               " on this pitch diameter.");
    return;
  }
  if (bore > 0 && bore >= bottom)
    in.RefuseToBuild(*boreField, "The bore must be smaller than the groove bottom diameter (" + Inches(bottom) + ").");
  // The outside diameter follows from the pitch diameter and the groove.
  if (const auto odField = in.Find("Pulley OD")) {
    if (!in.Inches(*odField)) return;
    if (!ShowsLength(*odField, od)) {
      in.Refuse(*odField, "The " + section + " of " + Named(*pitchField) + " has an outside diameter of " +
                              LengthLike(od, *odField) + ".");
      return;
    }
  }
  // The width is computed, not read from the design, so a field is made up here to carry it as
  // inch text.
  in.Mounting().width = DesignField{"Pulley Width", Inches(width)};
}

}  // namespace rovindel
