#include "persistence/sprocket_design_check.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "core/chain_catalogue.h"
#include "core/number_entry.h"
#include "core/sprocket_geometry.h"
#include "core/sprocket_limits.h"
#include "core/units.h"
#include "persistence/design_value_check.h"
#include "persistence/property_set.h"
#include "persistence/sprocket_property_fields.h"
#include "persistence/written_length.h"
#include "platform/cad/solid.h"
#include "standards/standard_list_pages.h"

namespace rovindel {

namespace {

constexpr double kMetresPerInch = kMillimetresPerInch / 1000;

int16_t WidthClassOf(double strands) {
  if (strands <= 1) return 1;
  return strands <= 3 ? 2 : 3;
}

std::string Named(const DesignField& field) { return "\"" + field.name + "\" = \"" + field.value + "\""; }
std::string Quoted(const DesignField& field) { return "(" + Named(field) + ")"; }

// A length of the special chain: greater than 0.
std::optional<double> PositiveInches(DesignValueCheck& in, const char* name) {
  const auto field = in.Find(name);
  if (!field) return std::nullopt;
  const auto inches = in.Inches(*field);
  if (inches && !(*inches > 0)) {
    in.Refuse(*field, in.Messages().strMsgGreaterThanZero);
    return std::nullopt;
  }
  return inches;
}

// A catalogue chain's pitch, roller and tooth width follow from the chain:
// the file's must show them.
void CheckChainValues(DesignValueCheck& in, const ChainData& chain, const DesignField& chainField, int strands) {
  const struct {
    const char* name;
    double value;
    std::string what;
  } values[] = {
      {"Chain Pitch", chain.ChainPitch, "a pitch"},
      {"Roller Diameter", chain.RollerDiameter, "a roller diameter"},
      {"Sprocket Width", chain.SprocketToothWidth[WidthClassOf(strands)],
       "a tooth width, for " + std::to_string(strands) + (strands == 1 ? " strand," : " strands,")},
  };
  for (const auto& v : values) {
    const auto field = in.Find(v.name);
    if (!field) continue;
    const auto inches = in.Inches(*field);
    if (!inches) return;
    // Written as the design holds them, where the page wrote four decimals.
    constexpr int kChainDecimals = 4;
    if (!ShowsLength(*field, v.value, kChainDecimals)) {
      in.Refuse(*field,
                "The chain " + Quoted(chainField) + " has " + v.what + " of " + LengthLike(v.value, *field) + ".");
      return;
    }
  }
}

// The pitch diameter the page shows for the teeth: one value, or either of a
// double-pitch chain's two, whose single-duty choice the file does not keep.
void CheckPitchDiameter(DesignValueCheck& in, const ChainData& chain, SprocketForm form, double teeth,
                        const DesignField& teethField) {
  const auto field = in.Find("Pitch Diameter");
  if (!field) return;
  const auto inches = in.Inches(*field);
  if (!inches) return;
  const double single = SprocketPitchDiameterOf(chain, form, teeth);
  form.singleDuty = false;
  const double doubleDuty = SprocketPitchDiameterOf(chain, form, teeth);
  if (ShowsLength(*field, single) || (chain.blnDoublePitch && ShowsLength(*field, doubleDuty))) return;
  std::string shown = LengthLike(single, *field);
  if (chain.blnDoublePitch) shown += " (single duty) or " + LengthLike(doubleDuty, *field) + " (double duty)";
  in.Refuse(*field, "The sprocket of " + Named(teethField) + " on this chain has a pitch diameter of " + shown + ".");
}

// A counterbore as wide as the shroud between strands, cut past the first
// (or last) strand's width, leaves that strand's rim standing alone.
void CheckCounterbores(DesignValueCheck& in, double shroud, double toothWidth) {
  const UnitSystem inches{1 / kMetresPerInch, 1, "in", "#0.0000"};
  for (const char* n : {"1", "2"}) {
    const auto ticked = in.Find(std::string("HubSide") + n);
    const auto diameter = in.Find(std::string("HubDiameter") + n);
    const auto projection = in.Find(std::string("HubProjection") + n);
    if (!ticked || ticked->value != "Yes" || !diameter || !projection) continue;
    // Values the mounting check refuses are left to it.
    const NumberEntry d = ReadNumberEntry(diameter->value, inches, NumberLocale{});
    const NumberEntry p = ReadNumberEntry(projection->value, inches, NumberLocale{});
    if (!d.ok || !d.value || !p.ok || !p.value || !(*p.value < 0)) continue;
    if (*d.value >= shroud && -*p.value >= toothWidth) {
      in.RefuseToBuild(*projection, "A counterbore as wide as the shroud between the strands (" +
                                 LengthLike(shroud, *diameter) + ") must be shallower than a strand is wide (" +
                                 LengthLike(toothWidth, *diameter) + "), or it cuts the strand off " +
                                 Quoted(*diameter) + ".");
      return;
    }
  }
}

}  // namespace

void CheckSprocketDesign(DesignValueCheck& in) {
  const auto teethField = in.Find("Number of Teeth");
  // No count (none in the file, or not a number) is NaN, which no test passes.
  const double teeth = teethField ? in.Number(*teethField).value_or(std::nan("")) : std::nan("");
  if (std::isfinite(teeth) &&
      (std::nearbyint(teeth) < kFewestSprocketTeeth || std::nearbyint(teeth) > kMostSprocketTeeth))
    in.Refuse(*teethField, in.Messages().strMsgInvalidTeeth + " A sprocket takes " +
                               ShortNumber(kFewestSprocketTeeth) + " to " + ShortNumber(kMostSprocketTeeth) +
                               " teeth.");
  const auto chainField = in.Find("Chain Number");
  const auto strandsField = in.Find("Number of Strands");
  const auto strands = strandsField ? in.Number(*strandsField) : std::nullopt;
  if (strands && (std::floor(*strands) < kFewestStrands || std::floor(*strands) > kMostStrands))
    in.Refuse(*strandsField, "A sprocket takes " + ShortNumber(kFewestStrands) + " to " +
                                 ShortNumber(kMostStrands) + " strands.");
  if (strands && chainField && std::floor(*strands) > 1 && IsSingleStrandOnlyDin(chainField->value))
    in.Refuse(*strandsField, "The chain " + chainField->value + " is made as single strand only.");
  if (in.Failed() || !chainField) return;

  ChainData chain;
  const double strandCount = strands ? std::floor(*strands) : 1;
  chain.StrandWidthClass = WidthClassOf(strandCount);
  const bool special = ReadChainKey(chainField->value).special;
  if (special) {
    const auto pitch = PositiveInches(in, "Chain Pitch");
    const auto roller = PositiveInches(in, "Roller Diameter");
    const auto width = PositiveInches(in, "Sprocket Width");
    if (in.Failed()) return;
    if (!pitch || !roller || !width) {
      in.Refuse(*chainField, "A special chain needs its pitch, roller diameter and sprocket width.");
      return;
    }
    chain.ChainPitch = *pitch;
    chain.RollerDiameter = *roller;
    chain.SprocketToothWidth[chain.StrandWidthClass] = *width;
    // Its strand spacings and hub clearance are kept as lengths of 0 or
    // more; whether its strands stand apart is Create's to say.
    for (const char* name : kSpecialChainLengthNames)
      if (const auto field = in.Find(name); field && !in.Failed())
        if (const auto inches = in.Inches(*field); inches && *inches < 0)
          in.Refuse(*field, in.Messages().strMsgZeroOrGreater);
    if (in.Failed()) return;
  }
  if (LoadChainValues(chain, chainField->value, 1) == ChainFound::kNotFound) {
    std::string chains;
    for (const std::string& text : ChainListTexts()) chains += (chains.empty() ? "\"" : ", \"") + text + "\"";
    in.Refuse(*chainField, "Chain type not found. The chains are those of the sprocket page's list: " + chains + ".");
    return;
  }
  if (!std::isfinite(teeth)) return;
  const double toothCount = teeth;

  // The file does not say whether a double-pitch sprocket is single duty, so
  // its size is checked for the larger, single-duty one, its bore for the
  // smaller.
  const auto pointed = in.Find("Pointed Tooth");
  const SprocketForm form{.din = IsDinChainText(chainField->value),
                          .chain41 = IsChain41(chainField->value),
                          .pointedTooth = pointed && YesNoValue(pointed->value) == true ? 1 : 0,
                          .singleDuty = true};
  if (ComputeSprocketGeometry(chain, form, toothCount, 1) == SprocketFault::kNoToothForm) {
    const DesignField pitch = in.Find("Chain Pitch").value_or(DesignField{"Chain Pitch", ShortNumber(chain.ChainPitch)});
    in.RefuseToBuild(pitch, "The tooth form of this chain has no real value (H root " +
                         ShortNumber(SinglePitchHRoot(chain)) + "). Check the chain's pitch and roller diameter.");
    return;
  }
  // A set without its series is of the heavy one, as the reader takes it.
  const int seriesIndex =
      in.Word("Series", {"Standard Series", "Heavy Series"}, "The series is \"Standard Series\" or \"Heavy Series\".")
          .value_or(1);
  if (in.Failed()) return;
  const int built = SprocketStrandsBuilt(chain, static_cast<int>(strandCount), seriesIndex);
  const double toothWidth = chain.SprocketToothWidth[chain.StrandWidthClass];
  const double width = toothWidth + (built - 1) * chain.TransversePitch[seriesIndex];
  const double largest = std::max(chain.SprocketOutsideDiameter, width);
  if (largest * kMetresPerInch > cad::kLargestPartExtent) {
    in.RefuseToBuild(*teethField, "The sprocket is " + LengthsText(largest, cad::kLargestPartExtent / kMetresPerInch) + " across; " + LargestPartText());
    return;
  }

  CheckTeethToDraw(in, std::nearbyint(toothCount), "sprocket's");
  if (!in.Failed() && !special) CheckChainValues(in, chain, *chainField, static_cast<int>(strandCount));
  if (!in.Failed()) CheckPitchDiameter(in, chain, form, toothCount, *teethField);
  if (in.Failed()) return;

  const DesignField pitchField =
      in.Find("Chain Pitch").value_or(DesignField{"Chain Pitch", LengthLike(chain.ChainPitch, {"", "0.0000in"})});
  // A special chain's file keeps no transverse pitch: its strands are
  // checked against the page's when it is built.
  const double transverse = special ? 0 : chain.TransversePitch[seriesIndex];
  switch (SprocketValueFaultOf(chain, form, toothWidth, special ? 1 : built, transverse)) {
    case SprocketValueFault::kToothNotWiderThanChamfers: {
      const DesignField widthField = in.Find("Sprocket Width").value_or(DesignField{"Sprocket Width", ""});
      in.RefuseToBuild(widthField, "The tooth must be wider than its two side chamfers (" +
                                LengthLike(2 * chain.SprocketChamferWidth, widthField) + "), which follow from " +
                                Named(pitchField) + ".");
      return;
    }
    case SprocketValueFault::kStrandsTouch:
      in.RefuseToBuild(*strandsField, "The strands of this chain are " + LengthLike(transverse, pitchField) +
                                   " apart, which leaves no shroud between teeth " +
                                   LengthLike(toothWidth, pitchField) + " wide.");
      return;
    case SprocketValueFault::kNone: break;
  }

  // What the mounting check holds the bore and the counterbores to. A
  // double-pitch sprocket of either duty may be built from the file: the
  // double-duty one, on the smaller pitch circle, sets the bore's limit.
  const DesignField like = in.Find("Bore").value_or(pitchField);
  SprocketBoreLimit limit = SprocketBoreLimitOf(chain, form, built, 1);
  if (chain.blnDoublePitch) {
    ChainData doubleDuty = chain;
    SprocketForm doubleForm = form;
    doubleForm.singleDuty = false;
    ComputeSprocketGeometry(doubleDuty, doubleForm, toothCount, 1);
    const SprocketBoreLimit smaller = SprocketBoreLimitOf(doubleDuty, doubleForm, built, 1);
    if (smaller.diameter < limit.diameter) limit = smaller;
  }
  in.Mounting().root = DesignField{NamesOf(limit.bound).field, LengthLike(limit.diameter, like)};
  in.Mounting().rootWords = NamesOf(limit.bound).words;
  if (built == 1)
    in.Mounting().width = DesignField{"Sprocket Width", LengthLike(width, like)};
  else if (!special)
    in.Mounting().width = DesignField{"Width over the Strands", LengthLike(width, like)};
  if (built > 1) CheckCounterbores(in, chain.SprocketMaxHubDiameter, toothWidth);
}

}  // namespace rovindel
