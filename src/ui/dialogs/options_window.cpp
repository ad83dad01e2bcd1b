#include "ui/dialogs/options_window.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "controls/followed_control.h"
#include "core/number_entry.h"
#include "page_formulas/number_entry.h"
#include "core/tooth_proportion_selection.h"
#include "page_formulas/spur_formulas.h"
#include "page_formulas/spur_set.h"
#include "page_formulas/tooth_proportion_selection.h"
#include "platform/settings/settings_store.h"
#include "program/program.h"
#include "support/runtime_error.h"
#include "support/scope_guard.h"
#include "ui/dialogs/form_capture.h"
#include "ui/dialogs/measurements_page.h"
#include "ui/dialogs/option_folders.h"
#include "ui/dialogs/option_setting_texts.h"
#include "ui/dialogs/options_pages.h"
#include "ui/main/company_standards.h"
#include "ui/main/main_window_refresh.h"
#include "ui/main/main_window_settings.h"
#include "ui/main/neighbour_services.h"
#include "ui/main/startup_settings.h"

namespace rovindel {

namespace {

using forms::Control;
using forms::ControlArray;

constexpr double kOptionsWidth = 7600;  // twips
constexpr double kStartDiametralPitch = 10;
constexpr int kToothPatternItems = 3;

// The subkey that holds each kind of data note's annotation boxes.
constexpr const char* kBoxKeys[kDataNoteKindCount] = {"Spur",       "Helical", "Bevel",          "Sprocket",      "GearBelt",
                                                   "BeltPulley", "Worm",    "SplineInternal", "SplineExternal"};

const std::vector<std::string>& LabelsOf(const Program& program, DataNoteKind kind) {
  const DataTableLabels& l = program.labels;
  switch (kind) {
    case DataNoteKind::Spur: return l.SpurDataLabels;
    case DataNoteKind::Helical: return l.HelicalDataLabels;
    case DataNoteKind::Bevel: return l.BevelDataLabels;
    case DataNoteKind::Sprocket: return l.SprocketDataLabels;
    case DataNoteKind::GearBelt: return l.GearBeltDataLabels;
    case DataNoteKind::BeltPulley: return l.BeltPulleyDataLabels;
    case DataNoteKind::Worm: return l.WormDataLabels;
    case DataNoteKind::SplineInternal: return l.SplineInternalDataLabels;
    case DataNoteKind::SplineExternal: return l.SplineExternalDataLabels;
  }
  return l.SpurDataLabels;
}

const char* KeyOf(DataNoteKind kind) { return kBoxKeys[static_cast<int>(kind)]; }

void ReadContains(Program& program, Control& box, const char* name) {
  box.SetValue(ContainsTrue(ReadSetting(program, name)) ? forms::kChecked : forms::kUnchecked);
}

void ReadLongContains(Program& program, Control& box, const char* name, const std::string& subkey = "") {
  if (const std::optional<bool> ticked = LongContainsTrue(ReadSetting(program, name, subkey)))
    box.SetValue(*ticked ? forms::kChecked : forms::kUnchecked);
}

// Box k goes with label k-1 of the kind's data table.
void ReadBoxes(Program& program, DataNoteKind kind) {
  ControlArray& boxes = program.options.AnnotationBoxesOf(kind);
  const std::vector<std::string>& labels = LabelsOf(program, kind);
  for (size_t k = 1; k <= labels.size() && boxes.Has(static_cast<int>(k)); ++k) {
    if (const std::optional<bool> ticked = PrefixTrue(ReadSetting(program, labels[k - 1], KeyOf(kind))))
      boxes(static_cast<int>(k)).SetValue(*ticked ? forms::kChecked : forms::kUnchecked);
  }
}

// The loop counters of the page being saved; a failed save names them.
struct SaveCounters {
  int X = 0;
  int X2 = 0;
};

// Writes one value; on the spur page a value that cannot be written is
// skipped and the rest go on.
enum class Guard { None, SkipFailed };

template <typename F>
void Write(Guard guard, F&& write) {
  if (guard == Guard::SkipFailed) IgnoreErrors(write);
  else write();
}

// Box k goes with label k-1; `k` is the page's loop counter, left past the
// last box once the loop is through.
void WriteBoxes(Program& program, DataNoteKind kind, int& k, Guard guard = Guard::None) {
  ControlArray& boxes = program.options.AnnotationBoxesOf(kind);
  const std::vector<std::string>& labels = LabelsOf(program, kind);
  for (k = 1; k <= static_cast<int>(labels.size()); ++k)
    Write(guard, [&] { SaveSetting(program, labels[k - 1], BoxWord(boxes(k).Value()), KeyOf(kind)); });
}

void ReadToothCreation(Program& program, Control& list, const char* subkey) {
  if (const std::optional<int> item = ToothCreationItem(ReadSetting(program, "Tooth Creation", subkey)))
    list.SetListIndex(*item);
}

void WriteToothCreation(Program& program, const Control& list, const char* subkey) {
  SaveSetting(program, "Tooth Creation", list.ListIndex() > 0 ? "Arcs" : "Spline", subkey);
}

void ReadText(Program& program, Control& box, const char* name, const std::string& subkey = "") {
  box.SetText(SettingText(ReadSetting(program, name, subkey)));
}

// A quality class the settings do not hold is the lists' first, "None", as
// a fresh list shows it: an empty text would reach the data sheet and the
// property set as a class of no name.
void ReadClass(Program& program, Control& list, const char* name, const std::string& subkey) {
  const std::string stored = SettingText(ReadSetting(program, name, subkey));
  list.SetText(stored.empty() ? list.List(0) : stored);
}

// A whole number setting from `least` to `most`; none outside them, or
// where it is no whole number, with a warning naming it: the caller takes its
// default, 0, as a missing setting reads.
std::optional<int> StoredSettingInRange(Program& program, const char* name, int least, int most) {
  std::string stored = SettingText(ReadSetting(program, name));
  const double value = StoredNumber(stored);
  stored.erase(0, stored.find_first_not_of(' '));
  if (value >= least && value <= most && value == std::nearbyint(value)) return static_cast<int>(value);
  program.messageBoxes.MsgBox("The setting \"" + std::string(name) + "\" holds \"" + stored + "\", which is not a whole number of " +
                                  std::to_string(least) + " to " + std::to_string(most) + "; its default, 0, is taken.",
                              forms::msgbox::Exclamation);
  return std::nullopt;
}

void ReadGeneral(Program& program) {
  OptionsWindowControls& o = program.options;
  o.cmbStartupOption.SetText(program.optionValues.StartupOption);
  ReadContains(program, o.chkFixInvoluteSketch, "Fix_Involute_Sketch");
  ReadContains(program, o.chkHideSketch, "Hide Sketch");
  ReadContains(program, o.chkAuxiliarySketches, "Draw Auxiliary Sketches");
  ReadContains(program, o.chkPitchDiameter, "Pitch Diameter");
  ReadContains(program, o.chkAddendumDiameter, "Addendum Diameter");
  ReadContains(program, o.chkDedendumDiameter, "Dedendum Diameter");
  ReadContains(program, o.chkBaseDiameter, "Base Diameter");
  // Read as the main window's load step reads it, so that a reload after
  // Cancel shows the stored setting rather than the box's first state.
  if (OverRideSplinesSetting(ReadSetting(program, "Over Ride Splines"))) o.chkOverRide.SetValue(forms::kChecked);
  const int precision = PrecisionItem(ReadSetting(program, "InvolutePrecision"));
  o.cmbPrecision.SetListIndex(precision);
  program.design.arrays.intInvolutePrecision = PrecisionPoints(precision);
  // Workbooks are written as .xlsx only, whatever an older session stored
  // under "ExcelExtension".
  // A policy the save never writes, or a limit no tooth count reaches, is
  // taken as its default, and the designer told which.
  const int policy = StoredSettingInRange(program, "Tooth Pattern", 0, kToothPatternItems - 1).value_or(0);
  o.cmbInquire.SetListIndex(policy);
  program.optionValues.ToothPatternInquiry = static_cast<int16_t>(policy);
  const std::optional<int> limit = StoredSettingInRange(program, "Minimum Inquiry", 0, INT16_MAX);
  o.txtInquire.SetText(limit ? SettingText(ReadSetting(program, "Minimum Inquiry")) : std::string());
  program.optionValues.MinimumInquiry = static_cast<int16_t>(limit.value_or(0));
}

void ReadSpur(Program& program) {
  OptionsWindowControls& o = program.options;
  ReadBoxes(program, DataNoteKind::Spur);
  const std::string modification = ReadSetting(program, "Allow Modification", "Spur");
  o.cmbAllowModification.SetListIndex(modification.size() < 5 || ContainsTrue(modification) ? 1 : 0);
  ReadClass(program, o.cmbSpurClassGear, "Class, Gear", "Spur");
  ReadClass(program, o.cmbSpurClassPinion, "Class, Pinion", "Spur");
  ReadLongContains(program, o.chkKeyPos(0), "Key On Gear Space", "Spur");
  ReadLongContains(program, o.chkKeyPos(1), "Key On Pinion Space", "Spur");
}

void KeepDesignOptions(Program& program) {
  const OptionsWindowControls& o = program.options;
  DesignOptionsShown& kept = program.optionsState.designOptions;
  kept.kept = true;
  kept.method = 0;
  for (int i = 2; i >= 0; --i)
    if (o.optGearMFG(i).Value() != 0) kept.method = static_cast<int16_t>(i);
  kept.precision = static_cast<int16_t>(o.cmbPrecision.ListIndex());
  kept.spurCurves = static_cast<int16_t>(o.cmbSpline.ListIndex());
  kept.spurClassGear = o.cmbSpurClassGear.Text();
  kept.spurClassPinion = o.cmbSpurClassPinion.Text();
  kept.helicalClassGear = o.cmbHelicalClassGear.Text();
  kept.helicalClassPinion = o.cmbHelicalClassPinion.Text();
}

void ShowDesignOptions(Program& program) {
  OptionsWindowControls& o = program.options;
  DesignOptionsShown& kept = program.optionsState.designOptions;
  if (!kept.kept) return;
  kept.kept = false;
  o.optGearMFG(kept.method).SetValue(1);
  program.design.spur.ManufacturingMethod = kept.method;
  if (kept.precision >= 0) {
    o.cmbPrecision.SetListIndex(kept.precision);
    program.design.arrays.intInvolutePrecision = PrecisionPoints(kept.precision);
  }
  if (kept.spurCurves >= 0) o.cmbSpline.SetListIndex(kept.spurCurves);
  o.cmbSpurClassGear.SetText(kept.spurClassGear);
  o.cmbSpurClassPinion.SetText(kept.spurClassPinion);
  o.cmbHelicalClassGear.SetText(kept.helicalClassGear);
  o.cmbHelicalClassPinion.SetText(kept.helicalClassPinion);
}

// A design opened since may have put its own options in force: its
// precision, flank curves, quality classes and manufacturing method.
void ShowOptionsInForce(Program& program) {
  OptionsWindowControls& o = program.options;
  const OptionValues& v = program.optionValues;
  if (v.InvolutePrecision >= 0) o.cmbPrecision.SetListIndex(v.InvolutePrecision);
  if (v.SpurCurves >= 0 && o.cmbSpline.ListIndex() != v.SpurCurves) {
    // The design has the curve mode of its choice already, or the one Create
    // has drawn it with since.
    const int16_t mode = program.design.spur.SpurToothCreation;
    o.cmbSpline.SetListIndex(v.SpurCurves);
    program.design.spur.SpurToothCreation = mode;
  }
  for (const auto& [list, text] : {std::pair{&o.cmbSpurClassGear, &v.SpurClassGear},
                                   std::pair{&o.cmbSpurClassPinion, &v.SpurClassPinion},
                                   std::pair{&o.cmbHelicalClassGear, &v.HelicalClassGear},
                                   std::pair{&o.cmbHelicalClassPinion, &v.HelicalClassPinion}})
    // A copy: the list's binding writes the value as the list changes.
    if (list->Text() != *text) list->SetText(std::string(*text));
  if (o.optGearMFG.Has(program.design.spur.ManufacturingMethod))
    o.optGearMFG(program.design.spur.ManufacturingMethod).SetValue(1);
}

void ReadManufacturing(Program& program) {
  const int method = ManufacturingMethodOf(ReadSetting(program, "Manufacturing Method", "Manufacturing"));
  program.options.optGearMFG(method).SetValue(1);
  program.design.spur.ManufacturingMethod = static_cast<int16_t>(method);
}

void OptionsForm_Load(Program& program) {
  OptionsWindowControls& o = program.options;
  AttachOptionsPages(program);
  AttachFolders(program);
  o.Form_Activate = [&program] {
    ShowOptionsInForce(program);
    KeepDesignOptions(program);
    MeasurementsForm_Activate(program);
  };
  o.cmdApply.Click = [&program] { cmdApply_Click(program); };
  o.cmdOK.Click = [&program] { cmdOK_Click(program); };
  o.cmdCancel.Click = [&program] { cmdCancel_Click(program); };
  for (int16_t index : {int16_t{0}, int16_t{1}}) {
    o.cmdCapture(index).Click = [&program, index] { cmdCapture_Click(program, index); };
    o.cmdPrint(index).Click = [&program, index] { cmdPrint_Click(program, index); };
  }
  o.cmdCheckNow.Click = [&program] { CheckWebSite(program, true); };
  if (program.design.spur.DiametralPitch == 0) program.design.spur.DiametralPitch = kStartDiametralPitch;
  AddClasses(program);
  o.Width = kOptionsWidth;
  ReadGeneral(program);
  ReadSpur(program);
  ReadBoxes(program, DataNoteKind::Helical);
  ReadToothCreation(program, o.cmbSpline, "Spur");
  ReadClass(program, o.cmbHelicalClassGear, "Class, Gear", "Helical");
  ReadClass(program, o.cmbHelicalClassPinion, "Class, Pinion", "Helical");
  for (DataNoteKind kind : {DataNoteKind::Bevel, DataNoteKind::Sprocket, DataNoteKind::GearBelt, DataNoteKind::BeltPulley, DataNoteKind::Worm,
                        DataNoteKind::SplineInternal, DataNoteKind::SplineExternal})
    ReadBoxes(program, kind);
  ReadToothCreation(program, o.cmbSplineSplineArcs, "SplineExternal");
  ReadToothCreation(program, o.cmbBevelSplineArcs, "Bevel");
  ReadToothCreation(program, o.cmbWormSplineArcs, "Worm");
  ReadManufacturing(program);
  ReadLongContains(program, o.chkNewVersion, "NewVersion");
  ReadText(program, o.txtTemplateName, kPartTemplateSetting);
  ReadFolders(program);
  o.SSTab1.SetTab(options_page::kGeneral);
  SSTab1_Click(program, options_page::kGeneral);
  // The company editor shows the stored standard, never the design texts, so
  // that its buttons cannot record those over a standard.
  ReadCompanyStandards(program);
  ShowCompanyStandard(program, program.optionsState.shownStandard == 0 ? 1 : program.optionsState.shownStandard);
}

// An option an opened design holds (its precision, flank curves, quality
// classes, manufacturing method) is shown while the window is open as the
// design's, which are not the designer's settings: OK and Apply store one
// only when the designer changed it there.
template <typename T>
bool ShownAsOpened(const Program& program, const T& shown, const T& now) {
  return program.optionsState.designOptions.kept && shown == now;
}

void SaveGeneral(Program& program) {
  OptionsWindowControls& o = program.options;
  const auto box = [&program](const char* name, const Control& c) { SaveSetting(program, name, BoxWord(c.Value())); };
  box("Fix_Involute_Sketch", o.chkFixInvoluteSketch);
  box("Draw Auxiliary Sketches", o.chkAuxiliarySketches);
  box("Pitch Diameter", o.chkPitchDiameter);
  box("Addendum Diameter", o.chkAddendumDiameter);
  box("Dedendum Diameter", o.chkDedendumDiameter);
  box("Base Diameter", o.chkBaseDiameter);
  box("Hide Sketch", o.chkHideSketch);
  SaveSetting(program, "Tooth Pattern", StoredNumberText(program.optionValues.ToothPatternInquiry));
  SaveSetting(program, "Minimum Inquiry", StoredNumberText(program.optionValues.MinimumInquiry));
  box("NewVersion", o.chkNewVersion);
  program.optionValues.StartupOption = o.cmbStartupOption.Text();
  SaveSetting(program, kStartupVersionSetting, program.optionValues.StartupOption);
  SaveSetting(program, kPartTemplateSetting, o.txtTemplateName.Text());
  box("Over Ride Splines", o.chkOverRide);
  const int16_t precision = static_cast<int16_t>(o.cmbPrecision.ListIndex());
  if (!ShownAsOpened(program, program.optionsState.designOptions.precision, precision))
    SaveSetting(program, "InvolutePrecision", PrecisionWord(precision));
  program.design.arrays.intInvolutePrecision = PrecisionPoints(precision);
  SaveSetting(program, "ExcelExtension", o.cboExcelExtension.Text());
  SaveFolders(program);
}

void WriteClasses(Program& program, const Control& gear, const std::string& gearShown, const Control& pinion,
                  const std::string& pinionShown, const char* subkey, Guard g = Guard::None) {
  if (!ShownAsOpened(program, gearShown, gear.Text()))
    Write(g, [&] { SaveSetting(program, "Class, Gear", gear.Text(), subkey); });
  if (!ShownAsOpened(program, pinionShown, pinion.Text()))
    Write(g, [&] { SaveSetting(program, "Class, Pinion", pinion.Text(), subkey); });
}

void SaveSpur(Program& program, SaveCounters& n) {
  OptionsWindowControls& o = program.options;
  constexpr Guard g = Guard::SkipFailed;
  const DesignOptionsShown& shown = program.optionsState.designOptions;
  WriteBoxes(program, DataNoteKind::Spur, n.X, g);
  if (!ShownAsOpened(program, shown.spurCurves, static_cast<int16_t>(o.cmbSpline.ListIndex())))
    Write(g, [&] { WriteToothCreation(program, o.cmbSpline, "Spur"); });
  WriteClasses(program, o.cmbSpurClassGear, shown.spurClassGear, o.cmbSpurClassPinion, shown.spurClassPinion, "Spur",
               g);
  Write(g, [&] {
    SaveSetting(program, "Allow Modification", BoxWord(o.cmbAllowModification.ListIndex() == 1), "Spur");
  });
  Write(g, [&] { SaveSetting(program, "Key On Gear Space", BoxWord(o.chkKeyPos(0).Value()), "Spur"); });
  Write(g, [&] { SaveSetting(program, "Key On Pinion Space", BoxWord(o.chkKeyPos(1).Value()), "Spur"); });
}

void SaveManufacturing(Program& program) {
  SpurDesign& s = program.design.spur;
  int method = 0;
  for (int i = 2; i >= 0; --i)
    if (program.options.optGearMFG(i).Value() != 0) method = i;
  const bool changed = s.ManufacturingMethod != method;
  s.ManufacturingMethod = static_cast<int16_t>(method);
  if (!ShownAsOpened(program, program.optionsState.designOptions.method, static_cast<int16_t>(method)))
    SaveSetting(program, "Manufacturing Method", ManufacturingMethodWord(method), "Manufacturing");
  // The tooth proportions follow a new method; the method the design has
  // already leaves its teeth, and its modifications, as they are.
  if (!changed) return;
  // The method is the spur set's whichever page is in front: the set is
  // worked out at it now, as its page and a file of it give it.
  bool& offPage = program.mainState.SpurSetShapedOffPage;
  offPage = true;
  ScopeGuard onItsPage([&offPage] { offPage = false; });
  for (int m = 2; m >= 1; --m) MemberProportions(program, m);
  WorkOutSpurSet(program.design, CenterDistanceHeld(program));
  offPage = false;
  Update_Form(program);
}

void SavePage(Program& program, int page, SaveCounters& n) {
  OptionsWindowControls& o = program.options;
  switch (page) {
    case options_page::kGeneral: SaveGeneral(program); break;
    case options_page::kSpur: SaveSpur(program, n); break;
    case options_page::kHelical:
      WriteBoxes(program, DataNoteKind::Helical, n.X);
      WriteClasses(program, o.cmbHelicalClassGear, program.optionsState.designOptions.helicalClassGear,
                   o.cmbHelicalClassPinion, program.optionsState.designOptions.helicalClassPinion, "Helical");
      break;
    case options_page::kBevel:
      WriteBoxes(program, DataNoteKind::Bevel, n.X);
      WriteToothCreation(program, o.cmbBevelSplineArcs, "Bevel");
      break;
    case options_page::kSprocket: WriteBoxes(program, DataNoteKind::Sprocket, n.X); break;
    case options_page::kGearBelt: WriteBoxes(program, DataNoteKind::GearBelt, n.X); break;
    case options_page::kBeltPulley: WriteBoxes(program, DataNoteKind::BeltPulley, n.X); break;
    case options_page::kWorm:
      WriteBoxes(program, DataNoteKind::Worm, n.X);
      WriteToothCreation(program, o.cmbWormSplineArcs, "Worm");
      break;
    case options_page::kSplines:
      WriteBoxes(program, DataNoteKind::SplineInternal, n.X);
      WriteBoxes(program, DataNoteKind::SplineExternal, n.X2);
      WriteToothCreation(program, o.cmbSplineSplineArcs, "SplineExternal");
      break;
    case options_page::kManufacturing: SaveManufacturing(program); break;
    case options_page::kCompany: SaveCompanyStandards(program); break;
    default: break;  // the measurements page keeps nothing
  }
}

void FollowText(Control& control, std::string& value) {
  Follow(control, [&value](const Control& c) { value = c.Text(); });
}

void FollowTick(Control& control, int16_t& value) {
  Follow(control, [&value](const Control& c) { value = static_cast<int16_t>(c.Value()); });
}

void FollowChoice(Control& control, int16_t& value) {
  Follow(control, [&value](const Control& c) { value = static_cast<int16_t>(c.ListIndex()); });
}

// The option values the builders and writers read follow the controls,
// loaded or not, through every unload and reload, for the program's life.
void BindOptionValues(OptionsWindowControls& o, OptionValues& values) {
  FollowChoice(o.cmbPrecision, values.InvolutePrecision);
  FollowChoice(o.cmbAllowModification, values.AllowModification);
  FollowTick(o.chkRecalculation, values.KeepPinValues);
  FollowTick(o.chkSplineSpaceAndTooth, values.SplineSpaceAndTooth);
  FollowText(o.cmbSpurClassGear, values.SpurClassGear);
  FollowText(o.cmbSpurClassPinion, values.SpurClassPinion);
  FollowText(o.cmbHelicalClassGear, values.HelicalClassGear);
  FollowText(o.cmbHelicalClassPinion, values.HelicalClassPinion);
  FollowText(o.cmbBevelClassGear, values.BevelClassGear);
  FollowText(o.cmbBevelClassPinion, values.BevelClassPinion);

  FollowTick(o.chkFixInvoluteSketch, values.FixInvoluteSketch);
  FollowTick(o.chkAuxiliarySketches, values.AuxiliarySketches);
  FollowTick(o.chkPitchDiameter, values.AuxiliaryPitchCircle);
  FollowTick(o.chkAddendumDiameter, values.AuxiliaryAddendumCircle);
  FollowTick(o.chkDedendumDiameter, values.AuxiliaryDedendumCircle);
  FollowTick(o.chkBaseDiameter, values.AuxiliaryBaseCircle);
  FollowTick(o.chkHideSketch, values.HideAuxiliarySketch);
  FollowText(o.txtTemplateName, values.TemplateName);
  FollowTick(o.chkOverRide, values.OverrideCurves);
  FollowChoice(o.cmbSpline, values.SpurCurves);
  FollowChoice(o.cmbBevelSplineArcs, values.BevelCurves);
  FollowChoice(o.cmbSplineSplineArcs, values.SplineCurves);
  for (size_t member = 0; member < values.KeyOnToothSpace.size(); ++member)
    FollowTick(o.chkKeyPos(static_cast<int>(member)), values.KeyOnToothSpace[member]);
}

void AttachOptionsForm(Program& program) {
  OptionsWindowControls& o = program.options;
  o.Form_Load = [&program] { OptionsForm_Load(program); };
  // Closing the shown window by its frame drops the changes as Cancel does;
  // the hidden window goes with the main window.
  o.Form_QueryUnload = [&program](int16_t& cancel) {
    if (!program.options.IsVisible()) return;
    cancel = 1;
    cmdCancel_Click(program);
  };
}

}  // namespace

void AttachOptionsWindow(Program& program) {
  BindOptionValues(program.options, program.optionValues);
  AttachOptionsForm(program);
}

void AddClasses(Program& program) {
  OptionsWindowControls& o = program.options;
  for (Control* list : {&o.cmbSpurClassGear, &o.cmbSpurClassPinion, &o.cmbHelicalClassGear, &o.cmbHelicalClassPinion}) {
    list->Clear();
    list->SetText("None");
    list->AddItem("None");
    for (int q = 3; q <= 15; ++q) {
      list->AddItem("AGMA " + std::to_string(q));
      list->SetItemData(list->NewIndex(), q);
    }
  }
  Control& fit = program.main.cmbClassFit;
  fit.Clear();
  fit.SetText("Class 5");
  int fitData = 0;
  for (const char* item : {"No Class", "Class 4", "Class 5", "Class 6", "Class 7"}) {
    fit.AddItem(item);
    fit.SetItemData(fit.NewIndex(), fitData++);
  }
}

bool SaveTabSettings(Program& program, int16_t page) {
  const int first = page == kAllPages ? 0 : page;
  const int last = page == kAllPages ? program.options.SSTab1.Tabs() - 1 : page;
  // Every value of every page saved reaches the file in one write.
  HeldSettingsWrites command(program.settings);
  for (int p = first; p <= last; ++p) {
    SaveCounters n;
    try {
      SavePage(program, p, n);
    } catch (const RuntimeError& e) {
      program.messageBoxes.MsgBox("An error occurred saving settings on tab " + std::to_string(p) + " Error " +
                                      std::to_string(e.number()) + " occured. X = " + std::to_string(n.X) +
                                      " X2 = " + std::to_string(n.X2),
                                  forms::msgbox::Critical);
      break;
    }
  }
  try {
    command.Write();
  } catch (const RuntimeError& e) {
    ShowSettingsNotSaved(program, e);
    return false;
  }
  if (program.optionsState.designOptions.kept) KeepDesignOptions(program);
  return true;
}

void cmdApply_Click(Program& program) { SaveTabSettings(program, static_cast<int16_t>(program.options.SSTab1.Tab())); }

// The window stays open over settings that were not saved, so the designer
// can try again or cancel knowingly.
void cmdOK_Click(Program& program) {
  if (!SaveTabSettings(program, kAllPages)) return;
  program.optionsState.designOptions.kept = false;
  program.options.Hide();
}

void ReloadOptionsWindow(Program& program) {
  OptionsWindowControls& o = program.options;
  o.Hide();
  o.Unload();
  AttachOptionsForm(program);
  o.Load();
}

// The stored settings come back, but an opened design's own options stay
// as the window showed them when it opened.
void cmdCancel_Click(Program& program) {
  ReloadOptionsWindow(program);
  ShowDesignOptions(program);
}

}  // namespace rovindel
