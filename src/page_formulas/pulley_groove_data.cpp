#include "page_formulas/pulley_groove_data.h"

#include "core/number_entry.h"
#include "core/v_belt_grooves.h"
#include "page_formulas/page_text.h"
#include "program/program.h"

namespace rovindel {

namespace {

constexpr int kDefaultRibs = 6;

}  // namespace

void LoadGrooveData(Program& program) {
  MainWindowControls& w = program.main;
  VBeltPulley& pulley = program.design.vBelt;
  VBeltGroove& groove = pulley.groove;
  const UnitSystem& units = program.design.units;

  // The text carries its unit; a text the page would refuse leaves the
  // committed diameter.
  const NumberEntry typed = ReadNumberEntry(w.txtPulleyPitch.Text(), units, NumberLocale{});
  if (typed.ok && typed.value && *typed.value > 0) pulley.PulleyPitchDiameter = *typed.value;

  const int deep = w.chkDeepGroove.Value();
  if (deep == forms::kUnchecked || deep == forms::kChecked) {
    const std::string section = w.cmbVBeltPulleys.Text();
    const bool choiceChanged = section != groove.loadedSection || deep != groove.loadedDeep;
    const int groovesBefore = pulley.NumberOfGrooves;
    groove.loadedSection = section;
    groove.loadedDeep = deep;
    if (deep == forms::kUnchecked && IsPolyVSection(section)) {
      w.chkDeepGroove.SetValue(forms::kUnchecked);
      w.chkDeepGroove.Enabled = false;
      // Only a section newly chosen brings its six ribs: a page shown again,
      // a build or a design read back keeps the count the designer left.
      if (choiceChanged && w.chkMultiGroove.Value() == forms::kUnchecked) {
        w.chkMultiGroove.SetValue(forms::kChecked);
        w.txtMultiGroove.SetText(std::to_string(kDefaultRibs));
        pulley.NumberOfGrooves = kDefaultRibs;
      }
    } else if (deep == forms::kUnchecked) {
      w.chkDeepGroove.Enabled = true;
      // A page shown again, or a design read back, keeps its grooves.
      if (choiceChanged) {
        w.chkMultiGroove.SetValue(forms::kUnchecked);
        w.txtMultiGroove.SetText("1");
        pulley.NumberOfGrooves = 1;
      }
    }
    groove.rowFound =
        LoadGrooveValues(groove, section, deep == forms::kChecked, pulley.PulleyPitchDiameter, units.UnitsPerInch,
                         groovesBefore);
  }
  pulley.PulleyOD = pulley.PulleyPitchDiameter + 2.0 * groove.VBeltPitchLineOffset;
}

std::string GrooveRefusal(const Program& program) {
  const VBeltPulley& pulley = program.design.vBelt;
  if (pulley.groove.rowFound) return {};
  const std::string section = program.main.cmbVBeltPulleys.Text();
  const bool deep = program.main.chkDeepGroove.Value() == forms::kChecked;
  return section + (deep ? ", Deep Groove" : "") + ", " + LengthText(pulley.PulleyPitchDiameter, program.design.units) +
         " P.D.: the groove tables hold no " + (deep ? "deep " : "") +
         "groove of this section at this pitch diameter.";
}

}  // namespace rovindel
