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
  const VBeltPageValues& shown = program.shown.vBelt;
  const VBeltPulley& p = program.design.vBelt;
  auto put = [&](const std::string& name, const std::string& type, const PropertyValue& value) {
    SetCustomInfo(program, prefix + name, type, value, mode);
  };
  put("ProductType", kTypeText, std::string(product_type::kBeltPulley));
  put("Belt Type", kTypeText, shown.BeltType);
  put("Deep Groove", kTypeYesNo, YesNoWord(shown.DeepGroove));
  put("MultiGroove", kTypeYesNo, YesNoWord(shown.MultiGroove));
  put("Number of Grooves", kTypeNumber, static_cast<int>(p.NumberOfGrooves));
  put("Pitch Diameter", kTypeText, shown.PitchDiameter);
  put("Pulley OD", kTypeText, shown.OutsideDiameter);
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
  const std::string beltType = GetCustomInfoString(program, mode, "Belt Type");
  // The V-belt and the Poly-V pulley share a "ProductType": the belt tells them apart.
  if (const PartKindRow* kind = PartKindOnPage(program.partKinds, kVBeltPage, beltType); kind != nullptr)
    program.design.active.kind = kind->kind;
  w.cmbVBeltPulleys.SetText(beltType);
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
