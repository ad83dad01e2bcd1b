#include "persistence/sprocket_design_check.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "core/chain_catalogue.h"
#include "core/sprocket_geometry.h"
#include "core/sprocket_limits.h"
#include "core/units.h"
#include "persistence/design_value_check.h"
#include "persistence/property_set.h"
#include "platform/cad/solid.h"

namespace rovindel {

namespace {

constexpr double kMetresPerInch = kMillimetresPerInch / 1000;

int16_t WidthClassOf(double strands) {
  if (strands <= 1) return 1;
  return strands <= 3 ? 2 : 3;
}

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
  if (ReadChainKey(chainField->value).special) {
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
  }
  if (LoadChainValues(chain, chainField->value, 1) == ChainFound::kNotFound) {
    in.Refuse(*chainField, "Chain type not found.");
    return;
  }
  if (!std::isfinite(teeth)) return;
  const double toothCount = teeth;

  // The file does not say whether a double-pitch sprocket is single duty, so
  // its size is checked for the larger, single-duty one.
  const auto pointed = in.Find("Pointed Tooth");
  const SprocketForm form{.din = IsDinChainText(chainField->value),
                          .chain41 = IsChain41(chainField->value),
                          .pointedTooth = pointed && YesNoValue(pointed->value) == true ? 1 : 0,
                          .singleDuty = true};
  if (ComputeSprocketGeometry(chain, form, toothCount, 1) == SprocketFault::kNoToothForm) {
    const DesignField pitch = in.Find("Chain Pitch").value_or(DesignField{"Chain Pitch", ShortNumber(chain.ChainPitch)});
    in.Refuse(pitch, "The tooth form of this chain has no real value (H root " +
                         ShortNumber(SinglePitchHRoot(chain)) + "). Check the chain's pitch and roller diameter.");
    return;
  }
  // A set without its series is of the heavy one, as the reader takes it.
  const int seriesIndex =
      in.Word("Series", {"Standard Series", "Heavy Series"}, "The series is \"Standard Series\" or \"Heavy Series\".")
          .value_or(1);
  const double width =
      chain.SprocketToothWidth[chain.StrandWidthClass] + (strandCount - 1) * chain.TransversePitch[seriesIndex];
  const double largest = std::max(chain.SprocketOutsideDiameter, width);
  if (largest * kMetresPerInch > cad::kLargestPartExtent)
    in.Refuse(*teethField, "The sprocket is " + LengthsText(largest) + " across; " + LargestPartText());
}

}  // namespace rovindel
