#include "persistence/sprocket_design_check.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/chain_catalogue.h"
#include "core/number_entry.h"
#include "core/sprocket_geometry.h"
#include "core/sprocket_limits.h"
#include "core/units.h"
#include "persistence/custom_info_readers.h"
#include "platform/cad/solid.h"

namespace rovindel {

namespace {

constexpr double kMetresPerInch = kMillimetresPerInch / 1000;
constexpr int kInchUnits = 3;

std::string Short(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

class Section {
 public:
  Section(const DesignTemplateFile& file, const MessageTexts& messages) : file_(file), messages_(messages) {}

  std::optional<std::string> Value(const char* name) const { return DesignFileValue(file_, name); }

  void Refuse(const char* name, const std::string& value, const std::string& why) {
    if (!fault_) fault_ = "\"" + std::string(name) + "\" = \"" + value + "\": " + why;
  }

  std::optional<double> Number(const char* name) {
    const auto text = Value(name);
    if (!text) return std::nullopt;
    const auto number = LocaleNumber(*text, NumberLocale{});
    if (!number || !std::isfinite(*number)) {
      Refuse(name, *text, messages_.strMsgEnterNumber);
      return std::nullopt;
    }
    return number;
  }

  // A length with the unit it carries, in inches; refused unless above 0.
  std::optional<double> PositiveInches(const char* name) {
    const auto text = Value(name);
    if (!text) return std::nullopt;
    const NumberEntry entry = ReadNumberEntry(*text, UnitSystemForIndex(kInchUnits), NumberLocale{});
    if (!entry.ok || !entry.value || !(*entry.value > 0)) {
      Refuse(name, *text, messages_.strMsgGreaterThanZero);
      return std::nullopt;
    }
    return entry.value;
  }

  const MessageTexts& Messages() const { return messages_; }
  bool Failed() const { return fault_.has_value(); }
  const std::optional<std::string>& Fault() const { return fault_; }

 private:
  const DesignTemplateFile& file_;
  const MessageTexts& messages_;
  std::optional<std::string> fault_;
};

int16_t WidthClassOf(double strands) {
  if (strands <= 1) return 1;
  return strands <= 3 ? 2 : 3;
}

}  // namespace

std::optional<std::string> CheckSprocketValues(const DesignTemplateFile& file, const MessageTexts& messages) {
  Section in(file, messages);
  const auto teeth = in.Number("Number of Teeth");
  if (teeth && (std::nearbyint(*teeth) < kFewestSprocketTeeth || std::nearbyint(*teeth) > kMostSprocketTeeth))
    in.Refuse("Number of Teeth", *in.Value("Number of Teeth"),
              messages.strMsgInvalidTeeth + " A sprocket takes " + Short(kFewestSprocketTeeth) + " to " +
                  Short(kMostSprocketTeeth) + " teeth.");
  const auto chainText = in.Value("Chain Number");
  const auto strands = in.Number("Number of Strands");
  if (strands && (std::floor(*strands) < kFewestStrands || std::floor(*strands) > kMostStrands))
    in.Refuse("Number of Strands", *in.Value("Number of Strands"),
              "A sprocket takes " + Short(kFewestStrands) + " to " + Short(kMostStrands) + " strands.");
  if (strands && chainText && std::floor(*strands) > 1 && IsSingleStrandOnlyDin(*chainText))
    in.Refuse("Number of Strands", *in.Value("Number of Strands"),
              "The chain " + *chainText + " is made as single strand only.");
  if (in.Failed() || !chainText) return in.Fault();

  ChainData chain;
  const double strandCount = strands ? std::floor(*strands) : 1;
  chain.StrandWidthClass = WidthClassOf(strandCount);
  if (ReadChainKey(*chainText).special) {
    const auto pitch = in.PositiveInches("Chain Pitch");
    const auto roller = in.PositiveInches("Roller Diameter");
    const auto width = in.PositiveInches("Sprocket Width");
    if (in.Failed()) return in.Fault();
    chain.ChainPitch = pitch.value_or(0);
    chain.RollerDiameter = roller.value_or(0);
    chain.SprocketToothWidth[chain.StrandWidthClass] = width.value_or(0);
    if (!pitch || !roller || !width) {
      in.Refuse("Chain Number", *chainText, "A special chain needs its pitch, roller diameter and sprocket width.");
      return in.Fault();
    }
  }
  if (LoadChainValues(chain, *chainText, 1) == ChainFound::kNotFound) {
    in.Refuse("Chain Number", *chainText, "Chain type not found.");
    return in.Fault();
  }
  if (!teeth) return in.Fault();

  // The file does not say whether a double-pitch sprocket is single duty, so
  // the size is checked for the larger, single-duty one.
  const SprocketForm form{.din = IsDinChainText(*chainText),
                          .chain41 = IsChain41(*chainText),
                          .pointedTooth = in.Value("Pointed Tooth") == "Yes" ? 1 : 0,
                          .singleDuty = true};
  if (ComputeSprocketGeometry(chain, form, *teeth, 1) == SprocketFault::kNoToothForm) {
    in.Refuse("Chain Pitch", in.Value("Chain Pitch").value_or(Short(chain.ChainPitch) + "in"),
              "The tooth form of this chain has no real value (H root " + Short(SinglePitchHRoot(chain)) +
                  "). Check the chain's pitch and roller diameter.");
    return in.Fault();
  }
  const int series = in.Value("Series") == "Standard Series" ? 0 : 1;
  const double width = chain.SprocketToothWidth[chain.StrandWidthClass] +
                       (strandCount - 1) * chain.TransversePitch[series];
  const double largest = std::max(chain.SprocketOutsideDiameter, width) * kMetresPerInch;
  if (largest > cad::kLargestPartExtent)
    in.Refuse("Number of Teeth", *in.Value("Number of Teeth"),
              "The sprocket is " + Short(largest) + " m across; the largest part Rovindel models is " +
                  Short(cad::kLargestPartExtent) + " m.");
  return in.Fault();
}

}  // namespace rovindel
