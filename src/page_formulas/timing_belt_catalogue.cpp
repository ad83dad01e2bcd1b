#include "page_formulas/timing_belt_catalogue.h"

#include "core/timing_belt_catalogue.h"
#include "page_formulas/page_text.h"
#include "platform/forms/message_boxes.h"
#include "program/program.h"

namespace rovindel {

namespace {

void Tell(Program& program, const std::string& message) {
  if (!message.empty()) program.messageBoxes.MsgBox(message);
}

}  // namespace

void LoadGearBeltProfile(Program& program) {
  GearBeltPulley& g = program.design.gearBelt;
  const std::string belt = program.main.cmbGearBeltLetter.Text();
  g.Profile = ProfileOfBelt(belt);
  g.GearBeltHubAllowance = GearBeltHubAllowanceInches(belt) * program.design.units.UnitsPerInch;
}

void CheckGearBeltType(Program& program) {
  LoadGearBeltProfile(program);
  const std::string belt = program.main.cmbGearBeltLetter.Text();
  if (IsDin7721Belt(belt)) return;
  if (belt != program.design.gearBelt.loadedBelt) {
    LoadGearBeltToothData(program);
    return;
  }
  const GearBeltPulley& g = program.design.gearBelt;
  const UnitSystem& units = program.design.units;
  program.main.txtGearBelt(0).SetText(LengthText(g.GearBeltPitchDiameter, units));
  program.main.txtGearBelt(2).SetText(LengthText(g.GearBeltPitchDiameter + g.GearBeltFlangeOD, units));
}

void LoadGearBeltToothData(Program& program) {
  GearBeltPulley& g = program.design.gearBelt;
  const UnitSystem& units = program.design.units;
  g.loadedBelt = program.main.cmbGearBeltLetter.Text();
  Tell(program, LoadGearBeltToothValues(g, g.loadedBelt, units.UnitsPerInch));
  program.main.txtGearBelt(0).SetText(LengthText(g.GearBeltPitchDiameter, units));
  program.main.txtGearBelt(2).SetText(LengthText(g.GearBeltPitchDiameter + g.GearBeltFlangeOD, units));
}

bool LoadDin7721Data(Program& program, const std::string& belt, int16_t teeth) {
  std::string message;
  const bool applied =
      LoadDin7721Values(program.design.gearBelt, belt, teeth, program.design.units.UnitsPerInch, message);
  Tell(program, message);
  return applied;
}

void SetGearBeltPulleyWidth(Program& program) {
  GearBeltPulley& g = program.design.gearBelt;
  const UnitSystem& units = program.design.units;
  MainWindowControls& w = program.main;
  Tell(program, LoadGearBeltPulleyWidths(g, w.cmbGearBeltLetter.Text(), w.cmbGearBeltWidth.Text(), units.UnitsPerInch));
  w.txtGearBelt(0).SetText(LengthText(g.GearBeltPitchDiameter, units));
  w.txtGearBelt(1).SetText(LengthText(g.GearBeltFlangeThickness, units));
  w.txtGearBelt(4).SetText(LengthText(g.GearBeltToothWidth, units));
  w.txtGearBelt(5).SetText(LengthText(g.GearBeltPulleyWidth, units));
}

}  // namespace rovindel
