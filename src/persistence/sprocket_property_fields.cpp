#include "persistence/sprocket_property_fields.h"

#include <cmath>

#include "core/chain_catalogue.h"
#include "core/number_entry.h"
#include "core/part_kinds.h"
#include "core/sprocket_geometry.h"
#include "persistence/custom_info_readers.h"
#include "persistence/property_set.h"
#include "persistence/tooth_pattern_read_back.h"
#include "program/program.h"
#include "support/number_format.h"
#include "records/main_window_page.h"
#include "ui/main/teeth_to_draw.h"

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
  if (LoadChainValues(chain, program.shown.sprocket.ChainNumber, units.UnitsPerInch) != ChainFound::kCatalogue ||
      !chain.blnDoublePitch)
    return false;
  const NumberEntry stated = ReadNumberEntry(pitchDiameter, units, NumberLocale{});
  if (!stated.ok || !stated.value) return false;
  const double teeth = chain.SprocketNumberOfTeeth;
  const double single = SprocketPitchDiameterOf(chain, {.singleDuty = true}, teeth);
  const double doubleDuty = SprocketPitchDiameterOf(chain, {.singleDuty = false}, teeth);
  return std::abs(*stated.value - single) < std::abs(*stated.value - doubleDuty);
}

}  // namespace

void WriteSprocketPropertyFields(Program& program, const std::string& prefix, const std::string& mode) {
  const SprocketPageValues& shown = program.shown.sprocket;
  ChainData& c = program.design.chain;
  const PartFeatureNames& names = program.featureNames;
  auto put = [&](const std::string& name, const std::string& type, const PropertyValue& value) {
    SetCustomInfo(program, prefix + name, type, value, mode);
  };
  put("ProductType", kTypeText, std::string(product_type::kSprocket));
  put("ToothPattern", kTypeText, names.ToothPattern);
  put("ToothSketchName", kTypeText, names.SprocketToothSketchName);
  put("Chain Number", kTypeText, shown.ChainNumber);
  put("SprocketBaseSketchName", kTypeText, names.SprocketBaseSketchName);
  put("Number of Teeth", kTypeNumber, static_cast<int>(c.SprocketNumberOfTeeth));
  put("TeethToDraw", kTypeText, shown.TeethToDraw);
  put("Chain Pitch", kTypeText, shown.ChainPitch);
  put("Pitch Diameter", kTypeText, shown.PitchDiameter);
  put("Roller Diameter", kTypeText, shown.RollerDiameter);
  put("Sprocket Width", kTypeText, shown.Width);
  put("Pointed Tooth", kTypeYesNo, YesNoWord(shown.PointedTooth));
  // The pattern box has a name of its own: under "ToothPattern" it would
  // overwrite the pattern's name and never be read back.
  put("CreateToothPattern", kTypeYesNo, YesNoWord(shown.ToothPattern));
  put("MultiStrand", kTypeYesNo, YesNoWord(shown.MultiStrand));
  if (c.NumberOfStrands == 0) c.NumberOfStrands = 1;
  put("Number of Strands", kTypeNumber, static_cast<int>(c.NumberOfStrands));
  put("Series", kTypeText, std::string(c.ChainSeries == 0 ? kStandardSeries : kHeavySeries));
  // The mounting read back asks for the bore; without it a part's set
  // would read as a conversion error.
  put("Bore", kTypeText, FormatNumber(program.design.mountingSlots.Sprocket.bore, "#0.000000") +
                             program.design.units.strUnit);
}

void ReadSprocketDesign(Program& program, int16_t mode, const std::string& /*build*/) {
  MainWindowControls& w = program.main;
  ChainData& c = program.design.chain;
  PartFeatureNames& names = program.featureNames;
  const std::string& unit = program.design.units.strUnit;

  names.ToothPattern = GetCustomInfoString(program, mode, "ToothPattern");
  names.SprocketBaseSketchName = GetCustomInfoString(program, mode, "SprocketBaseSketchName");
  names.SprocketToothSketchName = GetCustomInfoString(program, mode, "ToothSketchName");
  w.cmbChainNumber.SetText(GetCustomInfoString(program, mode, "Chain Number"));
  c.SprocketNumberOfTeeth = GetCustomInfoInteger(program, mode, "Number of Teeth");
  w.txtSprocketNumberofTeeth.SetText(std::to_string(c.SprocketNumberOfTeeth));
  const std::string pitchDiameter = GetCustomInfoString(program, mode, "Pitch Diameter");
  w.txtPitchDiameter(2).SetText(pitchDiameter);
  LoadCustomInfoCheck(program, mode, "Pointed Tooth", w.chkPointedTooth);
  LoadCustomInfoCheck(program, mode, "MultiStrand", w.chkMultiStrand);
  c.NumberOfStrands = GetCustomInfoInteger(program, mode, "Number of Strands");
  w.txtMultiStrand.SetText(std::to_string(c.NumberOfStrands));
  // The width read belongs to the strands just read, not to the class the
  // page had before.
  c.StrandWidthClass = WidthClassOf(c.NumberOfStrands);
  LoadCustomInfoValue(program, mode, "Chain Pitch", w.txtSprocket(0), c.ChainPitch, unit);
  LoadCustomInfoValue(program, mode, "Roller Diameter", w.txtSprocket(2), c.RollerDiameter, unit);
  LoadCustomInfoValue(program, mode, "Sprocket Width", w.txtSprocket(3), c.SprocketToothWidth[c.StrandWidthClass],
                      unit);
  const bool standard = WordPosition(GetCustomInfoString(program, mode, "Series"), {kStandardSeries, kHeavySeries}) == 0;
  c.ChainSeries = standard ? 0 : 1;
  w.cmbSeries.SetListIndex(c.ChainSeries);
  c.SingleDuty = StatesSingleDuty(program, pitchDiameter);
  w.chkDoublePitchSingleDuty.SetValue(c.SingleDuty ? forms::kChecked : forms::kUnchecked);
  if (mode == kLinkMode)
    program.messageBoxes.MsgBox("Sorry, updating sprockets is not available with this release of Rovindel.",
                                forms::msgbox::Information);
  w.SSTab1.SetTab(kSprocketPage);
  ReadToothPatternChoice(program, kSprocketPage, GetCustomInfoString(program, mode, "CreateToothPattern"),
                         GetCustomInfoString(program, mode, "TeethToDraw"), c.SprocketNumberOfTeeth);
  ShowToothPatternChoice(program, kSprocketPage);
}

}  // namespace rovindel
