#include "persistence/v_belt_property_fields.h"

#include <optional>

#include "core/part_kinds.h"
#include "page_formulas/page_text.h"
#include "page_formulas/pulley_groove_data.h"
#include "persistence/custom_info_readers.h"
#include "persistence/property_set.h"
#include "program/program.h"
#include "records/main_window_page.h"

namespace rovindel {

namespace {

constexpr int16_t kLinkMode = 0;

}  // namespace

void WriteVBeltPropertyFields(Program& program, const std::string& prefix, const std::string& mode) {
  const VBeltPulley& p = program.design.vBelt;
  const UnitSystem& units = program.design.units;
  auto put = [&](const std::string& name, const std::string& type, const PropertyValue& value) {
    SetCustomInfo(program, prefix + name, type, value, mode);
  };
  put("ProductType", kTypeText, std::string(product_type::kBeltPulley));
  put("Belt Type", kTypeText, p.Section);
  put("Deep Groove", kTypeYesNo, YesNoWord(p.DeepGroove ? forms::kChecked : forms::kUnchecked));
  put("MultiGroove", kTypeYesNo, YesNoWord(p.MultiGroove ? forms::kChecked : forms::kUnchecked));
  put("Number of Grooves", kTypeNumber, static_cast<int>(p.NumberOfGrooves));
  put("Pitch Diameter", kTypeText, HeldLengthText(p.PulleyPitchDiameter, units.strUnit));
  put("Pulley OD", kTypeText, LengthText(p.PulleyOD, units));
  // The mounting read back asks for the bore.
  put("Bore", kTypeText, HeldLengthText(program.design.mountingSlots.BeltPulley.bore, units.strUnit));
}

void ReadVBeltDesign(Program& program, int16_t mode, const std::string& /*build*/) {
  VBeltPulley& p = program.design.vBelt;
  ReadCustomInfoNumber(program, mode, "Pitch Diameter", p.PulleyPitchDiameter);
  if (const std::optional<bool> deep = YesNoValue(GetCustomInfoString(program, mode, "Deep Groove")))
    p.DeepGroove = *deep;
  p.Section = GetCustomInfoString(program, mode, "Belt Type");
  // The V-belt and the Poly-V pulley share a "ProductType": the belt tells them apart.
  if (const PartKindRow* kind = PartKindOnPage(program.partKinds, kVBeltPage, p.Section); kind != nullptr)
    program.design.active.kind = kind->kind;
  // The section brings its own groove count, as choosing it on the page
  // does; the count the file keeps then stands over it.
  LoadGrooveData(program);
  if (const std::optional<bool> multi = YesNoValue(GetCustomInfoString(program, mode, "MultiGroove")))
    p.MultiGroove = *multi;
  p.NumberOfGrooves = GetCustomInfoInteger(program, mode, "Number of Grooves");
  LoadGrooveData(program);
  if (mode == kLinkMode)
    program.messageBoxes.MsgBox("Sorry, updating V-belt pulleys is not available with this release of Rovindel.",
                                forms::msgbox::Information);
}

}  // namespace rovindel
