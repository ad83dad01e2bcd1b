#include "persistence/v_belt_property_fields.h"

#include "core/part_kinds.h"
#include "page_formulas/page_text.h"
#include "page_formulas/pulley_groove_data.h"
#include "persistence/custom_info_readers.h"
#include "persistence/property_set.h"
#include "program/program.h"
#include "records/main_window_page.h"
#include "support/number_format.h"

namespace rovindel {

namespace {

constexpr int16_t kLinkMode = 0;

}  // namespace

void WriteVBeltPropertyFields(Program& program, const std::string& prefix, const std::string& mode) {
  const MainWindowControls& w = program.main;
  const VBeltPulley& p = program.design.vBelt;
  auto put = [&](const std::string& name, const std::string& type, const PropertyValue& value) {
    SetCustomInfo(program, prefix + name, type, value, mode);
  };
  put("ProductType", kTypeText, std::string(FindPartKind(BuiltInPartKinds(), PartKind::kVBeltPulley)->productType));
  put("Belt Type", kTypeText, w.cmbVBeltPulleys.Text());
  put("Deep Groove", kTypeYesNo, YesNoWord(w.chkDeepGroove.Value()));
  put("MultiGroove", kTypeYesNo, YesNoWord(w.chkMultiGroove.Value()));
  put("Number of Grooves", kTypeNumber, static_cast<int>(p.NumberOfGrooves));
  put("Pitch Diameter", kTypeText, w.txtPulleyPitch.Text());
  put("Pulley OD", kTypeText, w.txtPulleyOD.Text());
  // The mounting read back asks for the bore.
  put("Bore", kTypeText, FormatNumber(program.design.mountingSlots.BeltPulley.bore, "#0.000000") +
                             program.design.units.strUnit);
}

void ReadVBeltDesign(Program& program, int16_t mode, const std::string& /*build*/) {
  MainWindowControls& w = program.main;
  VBeltPulley& p = program.design.vBelt;
  const std::string& unit = program.design.units.strUnit;

  LoadCustomInfoValue(program, mode, "Pitch Diameter", w.txtPulleyPitch, p.PulleyPitchDiameter, unit);
  LoadCustomInfoCheck(program, mode, "Deep Groove", w.chkDeepGroove);
  w.cmbVBeltPulleys.SetText(GetCustomInfoString(program, mode, "Belt Type"));
  LoadCustomInfoCheck(program, mode, "MultiGroove", w.chkMultiGroove);
  p.NumberOfGrooves = GetCustomInfoInteger(program, mode, "Number of Grooves");
  w.txtMultiGroove.SetText(std::to_string(p.NumberOfGrooves));
  LoadGrooveData(program);
  w.txtPulleyOD.SetText(LengthText(p.PulleyOD, program.design.units));
  if (mode == kLinkMode)
    program.messageBoxes.MsgBox("Sorry, updating V-belt pulleys is not available with this release of Rovindel.",
                                forms::msgbox::Information);
  w.SSTab1.SetTab(kVBeltPage);
}

}  // namespace rovindel
