#include "persistence/sprocket_property_fields.h"

#include <array>
#include <cmath>
#include <iterator>
#include <optional>

#include "core/chain_catalogue.h"
#include "core/number_entry.h"
#include "core/part_kinds.h"
#include "core/sprocket_geometry.h"
#include "page_formulas/sprocket_geometry.h"
#include "persistence/custom_info_readers.h"
#include "persistence/property_set.h"
#include "persistence/tooth_pattern_read_back.h"
#include "program/program.h"
#include "records/main_window_page.h"

namespace rovindel {

namespace {

constexpr int16_t kLinkMode = 0;
constexpr const char* kStandardSeries = "Standard Series";
constexpr const char* kHeavySeries = "Heavy Series";

int16_t WidthClassOf(int16_t strands) {
  if (strands <= 1) return 1;
  return strands <= 3 ? 2 : 3;
}

// The file keeps no duty of a double-pitch sprocket: the pitch circle it
// states tells it, single duty where that is nearer the circle of the
// chain's pitch than of half of it. A file that states none, and any other
// chain, is double duty, whatever the page showed before.
bool StatesSingleDuty(const Program& program, const std::string& pitchDiameter) {
  ChainData chain = program.design.chain;
  const UnitSystem& units = program.design.units;
  if (LoadChainValues(chain, chain.ChainName, units.UnitsPerInch) != ChainFound::kCatalogue ||
      !chain.blnDoublePitch)
    return false;
  const NumberEntry stated = ReadNumberEntry(pitchDiameter, units, NumberLocale{});
  if (!stated.ok || !stated.value) return false;
  const double teeth = chain.SprocketNumberOfTeeth;
  const double single = SprocketPitchDiameterOf(chain, {.singleDuty = true}, teeth);
  const double doubleDuty = SprocketPitchDiameterOf(chain, {.singleDuty = false}, teeth);
  return std::abs(*stated.value - single) < std::abs(*stated.value - doubleDuty);
}

constexpr const char* kPatternName = "ToothPattern";

// A special chain has no catalogue row: it is built with the strand spacings
// and the hub clearance the chain chosen before it left, which its file
// keeps under these names.
// In the order of kSpecialChainLengthNames.
std::array<double*, 3> SpecialChainValues(ChainData& chain) {
  return {&chain.TransversePitch[0], &chain.TransversePitch[1], &chain.SprocketHubClearance};
}

// The pattern tick of a file: under a name of its own, or, in a file of an
// earlier version without one, the "Yes" or "No" given again under the
// pattern's name.
std::string PatternTick(Program& program, int16_t mode) {
  const std::string own = GetCustomInfoString(program, mode, "CreateToothPattern");
  if (!own.empty() || mode == kLinkMode) return own;
  const DesignTemplateFile& file = program.templateFile;
  bool named = false;
  for (size_t k = 1; k < file.TemplateNames.size() && k < file.TemplateValues.size(); ++k) {
    if (file.TemplateNames[k] != kPatternName) continue;
    if (named && IsRepeatedPatternTick(file.TemplateNames[k], file.TemplateValues[k])) return file.TemplateValues[k];
    named = true;
  }
  return own;
}

}  // namespace

bool IsRepeatedPatternTick(const std::string& name, const std::string& value) {
  return name == kPatternName && YesNoValue(value).has_value();
}

void WriteSprocketPropertyFields(Program& program, const std::string& prefix, const std::string& mode) {
  ChainData& c = program.design.chain;
  const UnitSystem& units = program.design.units;
  const PartFeatureNames& names = program.featureNames;
  auto put = [&](const std::string& name, const std::string& type, const PropertyValue& value) {
    SetCustomInfo(program, prefix + name, type, value, mode);
  };
  const auto yesNo = [](bool ticked) { return YesNoWord(ticked ? forms::kChecked : forms::kUnchecked); };
  // A special chain's lengths are the designer's, as the design holds them.
  const auto chainLength = [&](double value) { return HeldLengthText(value, units.strUnit); };
  put("ProductType", kTypeText, std::string(product_type::kSprocket));
  put(kPatternName, kTypeText, names.ToothPattern);
  put("ToothSketchName", kTypeText, names.SprocketToothSketchName);
  put("Chain Number", kTypeText, c.ChainName);
  put("SprocketBaseSketchName", kTypeText, names.SprocketBaseSketchName);
  put("Number of Teeth", kTypeNumber, static_cast<int>(c.SprocketNumberOfTeeth));
  put("TeethToDraw", kTypeText, c.SprocketToothPattern.TeethToDraw);
  put("Chain Pitch", kTypeText, chainLength(c.ChainPitch));
  put("Pitch Diameter", kTypeText, SprocketPitchDiameterText(c, units));
  put("Roller Diameter", kTypeText, chainLength(c.RollerDiameter));
  const int16_t widthClass = c.StrandWidthClass == 0 ? 1 : c.StrandWidthClass;
  put("Sprocket Width", kTypeText, chainLength(c.SprocketToothWidth.at(widthClass)));
  if (ReadChainKey(c.ChainName).special)
    for (size_t k = 0; k < std::size(kSpecialChainLengthNames); ++k)
      put(kSpecialChainLengthNames[k], kTypeText, chainLength(*SpecialChainValues(c)[k]));
  put("Pointed Tooth", kTypeYesNo, yesNo(c.PointedTooth));
  // The pattern box has a name of its own: under "ToothPattern" it would
  // overwrite the pattern's name and never be read back.
  put("CreateToothPattern", kTypeYesNo, yesNo(c.SprocketToothPattern.Create));
  put("MultiStrand", kTypeYesNo, yesNo(c.MultiStrand));
  if (c.NumberOfStrands == 0) c.NumberOfStrands = 1;
  put("Number of Strands", kTypeNumber, static_cast<int>(c.NumberOfStrands));
  put("Series", kTypeText, std::string(c.ChainSeries == 0 ? kStandardSeries : kHeavySeries));
  // The mounting read back asks for the bore; without it a part's set
  // would read as a conversion error.
  put("Bore", kTypeText, HeldLengthText(program.design.mountingSlots.Sprocket.bore, units.strUnit));
}

void ReadSprocketDesign(Program& program, int16_t mode, const std::string& /*build*/) {
  ChainData& c = program.design.chain;
  PartFeatureNames& names = program.featureNames;

  names.ToothPattern = GetCustomInfoString(program, mode, kPatternName);
  names.SprocketBaseSketchName = GetCustomInfoString(program, mode, "SprocketBaseSketchName");
  names.SprocketToothSketchName = GetCustomInfoString(program, mode, "ToothSketchName");
  c.ChainName = GetCustomInfoString(program, mode, "Chain Number");
  c.SprocketNumberOfTeeth = GetCustomInfoInteger(program, mode, "Number of Teeth");
  const std::string pitchDiameter = GetCustomInfoString(program, mode, "Pitch Diameter");
  if (const std::optional<bool> pointed = YesNoValue(GetCustomInfoString(program, mode, "Pointed Tooth")))
    c.PointedTooth = *pointed;
  // Chain 41 comes in one strand only.
  if (const std::optional<bool> multiple = YesNoValue(GetCustomInfoString(program, mode, "MultiStrand")))
    c.MultiStrand = *multiple && !IsChain41(c.ChainName);
  c.NumberOfStrands = GetCustomInfoInteger(program, mode, "Number of Strands");
  // The width read belongs to the strands just read, not to the class the
  // page had before.
  c.StrandWidthClass = WidthClassOf(c.NumberOfStrands);
  ReadCustomInfoNumber(program, mode, "Chain Pitch", c.ChainPitch);
  ReadCustomInfoNumber(program, mode, "Roller Diameter", c.RollerDiameter);
  ReadCustomInfoNumber(program, mode, "Sprocket Width", c.SprocketToothWidth[c.StrandWidthClass]);
  // A special chain's file of an earlier version keeps none: it has none,
  // not those of the design before it.
  if (ReadChainKey(c.ChainName).special)
    for (size_t k = 0; k < std::size(kSpecialChainLengthNames); ++k) {
      double& value = *SpecialChainValues(c)[k];
      value = 0;
      ReadCustomInfoNumber(program, mode, kSpecialChainLengthNames[k], value);
    }
  const bool standard = WordPosition(GetCustomInfoString(program, mode, "Series"), {kStandardSeries, kHeavySeries}) == 0;
  c.ChainSeries = standard ? 0 : 1;
  c.SingleDuty = StatesSingleDuty(program, pitchDiameter);
  PutChainInForce(program);
  if (mode == kLinkMode)
    program.messageBoxes.MsgBox("Sorry, updating sprockets is not available with this release of Rovindel.",
                                forms::msgbox::Information);
  ReadToothPatternChoice(program, kSprocketPage, PatternTick(program, mode),
                         GetCustomInfoString(program, mode, "TeethToDraw"), c.SprocketNumberOfTeeth);
}

}  // namespace rovindel
