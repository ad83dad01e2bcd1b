#include "ui/main/spline_page_inputs.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/number_entry.h"
#include "core/spline_limits.h"
#include "core/spline_model.h"
#include "core/spline_pitch.h"
#include "core/units.h"
#include "page_formulas/mounting_services.h"
#include "page_formulas/number_entry.h"
#include "page_formulas/page_text.h"
#include "page_formulas/spline_calculation.h"
#include "platform/forms/message_boxes.h"
#include "records/main_window_page.h"
#include "standards/spline_pitch_texts.h"
#include "standards/standard_lists.h"
#include "support/int16.h"
#include "support/number_format.h"
#include "ui/main/field_commit.h"
#include "ui/main/main_window_state.h"
#include "ui/main/mounting_page_inputs.h"
#include "ui/main/neighbour_services.h"
#include "ui/main/page_option_handlers.h"
#include "ui/main/part_pictures.h"
#include "ui/main/tab_order.h"
#include "ui/main/units_menu.h"

namespace rovindel {

namespace {

constexpr int16_t kMillimetres = 0;

// Inch pitch texts end in "Pitch", module texts in "ANSI)"; only these last
// characters tell the two apart.
std::string_view Kind(std::string_view pitchText) {
  return pitchText.size() < 5 ? pitchText : pitchText.substr(pitchText.size() - 5);
}
bool IsInchPitch(std::string_view pitchText) { return Kind(pitchText) == "Pitch"; }

void RebuildClassList(forms::Control& list, bool inch) {
  const std::string suffix = inch ? "" : "h";
  list.Clear();
  list.SetText("Class 5" + suffix);
  list.AddItem("No Class");
  for (int cls = 4; cls <= 7; ++cls) list.AddItem("Class " + std::to_string(cls) + suffix);
}

void FillFits(forms::Control& list, bool all) {
  list.Clear();
  for (int fit = 0; fit < (all ? 3 : 1); ++fit) list.AddItem(SplineFitText(fit));
  list.SetListIndex(0);
}

// A length or diameter refused for being 0 or less shows a length of one
// for the designer to correct; an unreadable one shows what is stored.
// A refused entry changes nothing: the box shows the stored length again,
// so that leaving it commits nothing the designer did not type.
void RefuseLength(Program& program, forms::Control& box, double stored, bool readable) {
  if (readable) program.messageBoxes.MsgBox(program.messages.strMsgGreaterThanZero, forms::msgbox::Critical);
  box.SetText(LengthText(stored, program.design.units));
  box.SetFocus();
}

void CommitSplineLength(Program& program, forms::Control& box, double& stored) {
  double v = 0;
  ExtractNumber(program, box, v, program.blnNumberOK);
  if (program.blnNumberOK && v > 0)
    stored = v;
  else
    RefuseLength(program, box, stored, program.blnNumberOK);
  CalculateSpline(program);
}

// Holds back the Click and Change handlers of the controls given while it
// lives.
class HeldHandlers {
 public:
  explicit HeldHandlers(std::initializer_list<forms::Control*> controls) {
    for (forms::Control* control : controls)
      held_.push_back({control, std::exchange(control->Click, nullptr), std::exchange(control->Change, nullptr)});
  }
  ~HeldHandlers() {
    for (Held& held : held_) {
      held.control->Click = std::move(held.click);
      held.control->Change = std::move(held.change);
    }
  }
  HeldHandlers(const HeldHandlers&) = delete;
  HeldHandlers& operator=(const HeldHandlers&) = delete;

 private:
  struct Held {
    forms::Control* control;
    std::function<void()> click;
    std::function<void()> change;
  };
  std::vector<Held> held_;
};

// The fit list of the pressure-angle style, with the fits its angle takes,
// and the pressure angle's box open to typing for the non-standard style.
void ShowSplineFits(Program& program) {
  MainWindowControls& w = program.main;
  const SplineData& spline = program.design.spline;
  const int16_t style = spline.SplinePressureAngleStyle;
  FillFits(w.cmbFit, style == 0 || style == 3);
  if (spline.intSplineFit >= 0 && spline.intSplineFit < w.cmbFit.ListCount()) w.cmbFit.SetListIndex(spline.intSplineFit);
  SetControlEditable(w.txtNonStandardPA, 0, false);
  w.cmbClassFit.Enabled = style != 3;
  if (style == 3) SetControlEditable(w.txtNonStandardPA, -1, true);
}

// A data sheet's limits stand until a class is chosen: the page shows no
// class and holds the inputs whose editing would compute the spline again.
void ShowSheetLimitsHeld(Program& program) {
  MainWindowControls& w = program.main;
  w.cmbClassFit.SetText(SplineClassText(program.design.spline));
  w.cmbSplineDP.Enabled = false;
  SetControlEditable(w.txtSplineNumberofTeeth, 0, false);
  w.udSpline.Enabled = false;
  SetControlEditable(w.txtNonStandardPA, 0, false);
}

}  // namespace

void ShowSplinePage(Program& program) {
  MainWindowControls& w = program.main;
  const SplineData& spline = program.design.spline;
  const UnitSystem& units = program.design.units;
  const HeldHandlers held({&w.cmbPressureAngle, &w.cmbSplineDP, &w.cmbFit, &w.cmbClassFit, &w.txtSplineNumberofTeeth});
  w.SSTab1.SetTab(kSplinePage);
  w.cmbPressureAngle.SetListIndex(spline.SplinePressureAngleStyle);
  LoadStandardLists(program);
  ShowSplineFits(program);
  w.txtNonStandardPA.SetText(FormatNumber(spline.SplinePressureAngle, "#0.000"));
  // A sheet's pitch shows as the sheet gives it, a pitch of the lists or not.
  w.cmbSplineDP.SetText(spline.SplineSheetLimitsHeld ? SplinePitchNumbersText(spline.Pitch)
                                                     : SplinePitchText(spline.Pitch));
  w.optSplineInternal(spline.SplineMembers).SetValue(1);
  w.txtSplineNumberofTeeth.SetText(std::to_string(spline.intSplineTeeth));
  if (spline.SplineSheetLimitsHeld)
    ShowSheetLimitsHeld(program);
  else
    ShowSplineClass(program, SplineClassText(spline));
  if (spline.intSplineTeeth >= kFewestSplineTeeth && spline.intSplineTeeth <= w.udSpline.Max)
    w.txtTeethToDraw(6).SetText(std::to_string(spline.intSplineTeeth));
  for (const auto& [box, length] : {std::pair{&w.txtSplineOD, spline.SplineOD},
                                     {&w.txtSplineIntLength, spline.SplineLengthInt},
                                     {&w.txtSplineExtLength, spline.SplineLengthExt}})
    box->SetText(LengthText(length, units));
  ShowSplineDesign(program);
  ChangeSplinePicture(program);
}

std::optional<int16_t> SplinePitchCode(int listIndex, int16_t style) {
  switch (style) {
    case 0:
    case 1: {
      // Both lists hold 14 inch pitches, then the modules from 0.50 on,
      // which skip the three finest pitches and the finest module.
      const int code = listIndex + 1;
      return static_cast<int16_t>(code > 14 ? code + 4 : code);
    }
    case 2: return static_cast<int16_t>(listIndex + 7);
    case 3: return static_cast<int16_t>(listIndex + 1);
    default: return std::nullopt;
  }
}

void cmbSplineDP_Click(Program& program) {
  MainWindowControls& w = program.main;
  MainWindowState& state = MainState(program);
  SplineData& spline = program.design.spline;
  w.cmbSplineDP.Locked = true;
  // The list is filled when the page is first shown; until then there is no
  // pitch to switch units for or to compute with.
  if (w.cmbSplineDP.ListIndex() < 0) return;
  if (program.design.units.strUnit != "mm" && !IsInchPitch(w.cmbSplineDP.Text())) {
    program.messageBoxes.MsgBox(
        "Rovindel is switching the units to millimeters.\rPlease leave in millimeters for module splines.",
        forms::msgbox::Information);
    mnuUnit_Click(program, kMillimetres);
  }
  const auto code = SplinePitchCode(w.cmbSplineDP.ListIndex(), spline.SplinePressureAngleStyle);
  const auto pitch = code ? SplinePitchOfCode(*code) : std::nullopt;
  if (!pitch) return;
  spline.Pitch = *pitch;
  const std::string text = w.cmbSplineDP.Text();
  if (Kind(text) != Kind(state.LastSplinePitchText) && spline.intSplineClass != 0) {
    RebuildClassList(w.cmbClassFit, IsInchPitch(text));
    spline.intSplineClass = 5;
  }
  LoadSplineFitTypes(program);
  state.LastSplinePitchText = text;
  CalculateSpline(program);
  UpdateSplineSpaceWidths(program);
}

void cmbPressureAngle_Click(Program& program) {
  MainWindowControls& w = program.main;
  SplineData& spline = program.design.spline;
  w.cmbPressureAngle.Locked = true;
  spline.SplinePressureAngleStyle = static_cast<int16_t>(w.cmbPressureAngle.ListIndex());
  LoadStandardLists(program);
  LoadSplineFitTypes(program);
  w.txtNonStandardPA.SetText(FormatNumber(spline.SplinePressureAngle, "#0.000"));
  cmbSplineDP_Click(program);
  CalculateSpline(program);
  UpdateSplineSpaceWidths(program);
  ChangeSplinePicture(program);
}

void cmbFit_Click(Program& program) {
  program.main.cmbFit.Locked = true;
  program.design.spline.intSplineFit = static_cast<int16_t>(program.main.cmbFit.ListIndex());
  CalculateSpline(program);
  ChangeSplinePicture(program);
}

void LoadSplineFitTypes(Program& program) {
  MainWindowControls& w = program.main;
  SplineData& spline = program.design.spline;
  SetControlEditable(w.txtNonStandardPA, 0, false);
  w.cmbClassFit.Enabled = true;
  switch (spline.SplinePressureAngleStyle) {
    case 0:
      FillFits(w.cmbFit, true);
      spline.SplinePressureAngle = 30;
      break;
    case 1:
      FillFits(w.cmbFit, false);
      spline.SplinePressureAngle = 37.5;
      break;
    case 2:
      FillFits(w.cmbFit, false);
      spline.SplinePressureAngle = 45;
      break;
    case 3:
      FillFits(w.cmbFit, true);
      spline.SplinePressureAngle = 30;
      w.cmbClassFit.Enabled = false;
      SetControlEditable(w.txtNonStandardPA, -1, true);
      break;
    default:
      break;
  }
  const bool noClass = w.cmbClassFit.Text() == "No Class";
  if (noClass || (spline.SplinePressureAngleStyle >= 0 && spline.SplinePressureAngleStyle <= 3))
    w.udSpline.Max = MostSplineTeeth(spline.SplinePressureAngleStyle, IsInchPitch(w.cmbSplineDP.Text()), noClass);
}

void UpdateSplineSpaceWidths(Program& program) {
  SplineData& spline = program.design.spline;
  if (spline.intSplineClass != 0) return;
  MainWindowControls& w = program.main;
  const UnitSystem& units = program.design.units;
  ApplySplineModel(spline, program.options.chkSplineSpaceAndTooth.Value() == forms::kChecked,
                   spline.SplineBasicSpaceWidth);
  w.txtSpaceWidthInternal.SetText(LengthText(spline.SplineModelSpaceWidth, units));
  w.txtToothThicknessExternal.SetText(LengthText(spline.SplineModelToothThickness, units));
}

void ShowSplineClass(Program& program, const std::string& text) {
  MainWindowControls& w = program.main;
  SplineData& spline = program.design.spline;
  const std::string pitch = w.cmbSplineDP.Text();
  RebuildClassList(w.cmbClassFit, IsInchPitch(pitch));
  w.cmbClassFit.SetText(text);
  MainState(program).LastSplinePitchText = pitch;
  spline.intSplineClass = SplineClassOfText(text);
  spline.SplineSheetLimitsHeld = false;
  w.cmbSplineDP.Enabled = true;
  SetControlEditable(w.txtSplineNumberofTeeth, -1, true);
  w.udSpline.Enabled = true;
  const bool noClass = spline.intSplineClass == 0;
  if (noClass) SetControlEditable(w.txtNonStandardPA, -1, true);
  SetClassFitColor(program, noClass);
  w.udSpline.Max = MostSplineTeeth(spline.SplinePressureAngleStyle, IsInchPitch(pitch), noClass);
}

void txtSplineNumberofTeeth_Change(Program& program) {
  MainWindowControls& w = program.main;
  const std::string& text = w.txtSplineNumberofTeeth.Text();
  if (LocaleNumber(text, NumberLocale{})) {
    const double n = ParseDecimal(text);
    if (n >= kFewestSplineTeeth && n <= w.udSpline.Max) {
      SplineData& spline = program.design.spline;
      spline.intSplineTeeth = ToInt16(n);
      w.txtTeethToDraw(6).SetText(std::to_string(spline.intSplineTeeth));
    }
  }
  CalculateSpline(program);
}

void txtSplineNumberofTeeth_LostFocus(Program& program) {
  MainWindowControls& w = program.main;
  forms::Control& box = w.txtSplineNumberofTeeth;
  SplineData& spline = program.design.spline;
  const auto typed = LocaleNumber(box.Text(), NumberLocale{});
  const double n = typed ? ParseDecimal(box.Text()) : 0;
  if (typed && n >= kFewestSplineTeeth && n <= w.udSpline.Max) {
    spline.intSplineTeeth = ToInt16(*typed);
    CalculateSpline(program);
    return;
  }
  program.messageBoxes.MsgBox("Number of Teeth must be between 6 and " + std::to_string(w.udSpline.Max) + ".");
  box.SetText(std::to_string(spline.intSplineTeeth));
  box.SetFocus();
}

void txtSplineExtLength_LostFocus(Program& program) {
  CommitSplineLength(program, program.main.txtSplineExtLength, program.design.spline.SplineLengthExt);
}

void txtSplineIntLength_LostFocus(Program& program) {
  CommitSplineLength(program, program.main.txtSplineIntLength, program.design.spline.SplineLengthInt);
}

void txtSplineOD_LostFocus(Program& program) {
  forms::Control& box = program.main.txtSplineOD;
  SplineData& spline = program.design.spline;
  double v = 0;
  ExtractNumber(program, box, v, program.blnNumberOK);
  if (!program.blnNumberOK || v <= 0) {
    RefuseLength(program, box, spline.SplineOD, program.blnNumberOK);
    return;
  }
  spline.SplineOD = v;
  box.BackColor = v <= spline.SplineMajorDiaIntMin ? kColorLightYellow : forms::kColorWhite;
}

void AttachSplinePageHandlers(Program& program) {
  MainWindowControls& w = program.main;
  w.cmbSplineDP.Click = [&program] { cmbSplineDP_Click(program); };
  w.cmbPressureAngle.Click = [&program] { cmbPressureAngle_Click(program); };
  w.cmbFit.Click = [&program] { cmbFit_Click(program); };
  w.txtSplineNumberofTeeth.Change = [&program] { txtSplineNumberofTeeth_Change(program); };
  BindCommit(w.txtSplineNumberofTeeth, [&program] { txtSplineNumberofTeeth_LostFocus(program); });
  BindCommit(w.txtSplineExtLength, [&program] { txtSplineExtLength_LostFocus(program); });
  BindCommit(w.txtSplineIntLength, [&program] { txtSplineIntLength_LostFocus(program); });
  BindCommit(w.txtSplineOD, [&program] { txtSplineOD_LostFocus(program); });
  w.optSplineInternal.ForEach([&program](forms::Control& button) {
    button.Click = [&program, members = static_cast<int16_t>(button.Index())] {
      program.design.spline.SplineMembers = members;
    };
  });
}

// The external member carries the mounting whenever it is built, a pair's
// as well as one built alone. An internal spline alone carries none, and
// the page keeps none it does not offer.
void PrepareSplineMounting(Program& program) {
  MainWindowControls& w = program.main;
  if (w.optSplineInternal(2).Value() == 0) {
    w.Label1(35).SetCaption("Hub mounting for external involute splines");
    return;
  }
  w.Label1(35).SetCaption("No hub mounting for internal involute splines");
  program.design.mountingSlots.Spline = MountingSlot{};
  SetMountingValues(program, kSplinePage, program.design.mountingPage.ActiveHubSide);
  ClearHubBoxes(program);
  w.chkSetScrew.Enabled = false;
  LockHubSizeBoxes(program);
  SetControlEditable(w.txtFillet, 0, false);
  w.cmbSettings.Enabled = false;
  w.cmbKeySeat.Enabled = false;
  LockBoreBoxes(program);
}

std::vector<forms::Control*> SplineTabStops(Program& program) {
  MainWindowControls& w = program.main;
  std::vector<forms::Control*> stops{&w.cmbSplineDP,           &w.txtSplineOD,
                                     &w.txtSplineIntLength,    &w.txtSplineExtLength,
                                     &w.txtSpaceWidthInternal, &w.txtToothThicknessExternal};
  for (forms::Control* option : ChosenOptions(w.optSplineInternal)) stops.push_back(option);
  stops.push_back(&w.txtSplineNumberofTeeth);
  return stops;
}

}  // namespace rovindel
