#include "addin/create_command.h"

#include <cmath>
#include <utility>

#include "addin/tooth_pattern_policy.h"
#include "builders/services/auxiliary_sketch.h"
#include "builders/services/keep_on_top.h"
#include "builders/services/plane_names.h"
#include "builders/services/tooth_pattern.h"
#include "builders/spur/gear_blank.h"
#include "core/angle_functions.h"
#include "core/number_entry.h"
#include "page_formulas/mounting_tables.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "records/main_window_page.h"
#include "session/cad_session.h"
#include "session/status_panel.h"
#include "standards/host_feature_names.h"
#include "standards/host_version.h"
#include "support/int16.h"
#include "support/runtime_error.h"
#include "ui/main/main_window_state.h"
#include "ui/main/neighbour_services.h"

namespace rovindel {

namespace {

constexpr int16_t kRackTeeth = 999;  // a gear tooth count that means a rack
constexpr int16_t kRackTeethModelled = 20;
constexpr int kPartBuildToggle = 11;
constexpr int16_t kNoKey = 0;
constexpr int16_t kSplitTaperBushing = 4;
// The spiral bevel tooth needs the host of this major version or later.
constexpr int16_t kSpiralBevelFrom = 11;

bool Ticked(const forms::Control& box) { return box.Value() == forms::kChecked; }

bool HasPageBuilder(const CreateBuilders& b, int page) {
  switch (page) {
    case kSpurPage: return b.spur.Complete();
    case kBevelPage: return b.CreateBevelBaseFeature && b.CreateBevelGear;
    case kSprocketPage: return static_cast<bool>(b.CreateSprocket);
    case kTimingBeltPage: return static_cast<bool>(b.BuildTimingBeltPulley);
    case kVBeltPage: return b.DrawVBeltPulley && b.DrawPolyVPulley;
    case kWormPage: return b.DrawWormGearSet && b.CreateWormAssembly;
    case kSplinePage: return static_cast<bool>(b.CreateSplineParts);
    default: return false;
  }
}

// What the design asks of the mounting step, decided before the host is
// touched.
struct MountingPlan {
  bool hub[3] = {};
  bool setScrew = false;
  bool boreFeatures = false;  // the bore, keyway or bushing step runs at all
};

MountingPlan PlanMounting(const Program& program, int page, bool rack) {
  const MainWindowControls& w = program.main;
  const DesignRecord& d = program.design;
  MountingPlan plan;
  // The worm builder makes its own hubs and set screws.
  if (page != kWormPage && !rack) {
    plan.hub[1] = Ticked(w.chkHub(1));
    plan.hub[2] = Ticked(w.chkHub(2));
    plan.setScrew = Ticked(w.chkSetScrew) && w.chkSetScrew.Enabled;
  }
  const bool internalSet = page == kSpurPage && d.spur.Internal == 1;
  const bool internalSpline = page == kSplinePage && d.spline.intSplineInternal == 1;
  plan.boreFeatures = !internalSet && !internalSpline && !rack;
  return plan;
}

void Refuse(Program& program, const std::string& prompt) {
  HideGearAVI(program);
  program.messageBoxes.MsgBox(prompt, forms::msgbox::Information);
}

// The spur page's checks of bore against hub and of the internal blank.
// Gives whether the build may go on.
bool SpurChecksPass(Program& program) {
  DesignRecord& d = program.design;
  CurrentMounting& m = d.mounting;
  const bool gearActive = d.active.blnGearActive;
  if (!gearActive || d.spur.Internal == 0) {
    double limit = m.BoreDiameter;
    std::string prompt = "The bore is larger than the hub diameter. Set the bore size in the Mounting tab.";
    if (m.MountingStyle != kNoKey) {
      // The depth of the keyseat of this bore and key, not the one the last
      // build left behind.
      Get_Bore_Key_Info(program);
      m.KeyseatDepth = KeyseatDepth(m.BoreDiameter, m.KeyHeight, d.units.UnitsPerInch);
      limit = 2 * m.KeyseatDepth;
      prompt = "The bore with key is larger than the hub diameter. Set the bore size in the Mounting tab.";
    }
    for (int side = 1; side <= 2; ++side) {
      if (Ticked(program.main.chkHub(side)) && !(m.HubDiameter[side] - 2 * m.HubFillet[side] > limit)) {
        Refuse(program, prompt);
        return false;
      }
    }
  } else if (!(d.spur.InternalOD > d.spur.MajorDiameter[2])) {
    // The ring's outside must clear the root circle, which is the larger
    // diameter of an internal gear.
    Refuse(program, "Outside diameter of the internal gear is to small.");
    program.main.txtOutsideDiameter2.SetFocus();
    return false;
  }
  if (d.spur.Internal == 1 && d.spur.BaseDiameter[2] > d.spur.MajorDiameter[2] && gearActive) {
    using namespace forms::msgbox;
    if (program.messageBoxes.MsgBox("The internal gear may require relieving.\r"
                                    "Consider increasing the Pressure angle or the Dimetral pitch.",
                                    OkCancel | SetForeground) == Cancel)
      return false;
  }
  return true;
}

// The bevel page's questions: precision of a spiral gear and the web.
bool BevelChecksPass(Program& program) {
  using namespace forms::msgbox;
  const BevelDesign& b = program.design.bevel;
  const BevelBlank& blank = MainState(program).bevelBlank;
  OptionsWindowControls& options = program.options;
  if (options.cmbPrecision.ListIndex() == 1 && Ticked(program.main.chkSpiral)) {
    const int answer = program.messageBoxes.MsgBox(
        "Rovindel will attempt to create the spiral gear with the precision involute option set to high.\r"
        "Press Yes to continue. Press No to create the gear at Low involute precision. Or Cancel to stop.",
        YesNoCancel);
    if (answer == Cancel) return false;
    if (answer == No) {
      options.cmbPrecision.SetListIndex(2);
      program.design.arrays.intInvolutePrecision = 8;
    }
  }
  if (program.design.active.blnBevelGearActive) {
    const int m = b.BevelMemberIndex;
    const double gamma = b.BevelPitchAngle[m] * kRadiansPerDegree;
    const double apex = blank.BevelApexDistance;
    const double coneDistance = std::sqrt(apex * apex + std::pow(b.BevelPitchDiameter[m] / 2, 2));
    const float toeAddendum = static_cast<float>((coneDistance - b.BevelFaceWidth[m]) / coneDistance * b.BevelAddendum[m]);
    const double available = (blank.BevelMountingDistance - blank.BevelApexDistance) +
                             b.BevelFaceWidth[m] * std::cos(gamma) + toeAddendum * std::sin(gamma);
    const double needed = 1.5 * b.Web - b.Web / 2 * std::cos(gamma);
    if (needed > available &&
        program.messageBoxes.MsgBox("The web thickness may be to thick.  Would you like to continue?", YesNoCancel) !=
            Yes)
      return false;
  }
  return true;
}

// What Create has changed in the host and the window, so that every way out
// gives it back: the window's layer, the part-build toggle, the document's
// add-to-database switch and the session's references.
class HostState {
 public:
  explicit HostState(Program& program) : program_(program) {}
  HostState(const HostState&) = delete;
  HostState& operator=(const HostState&) = delete;
  ~HostState() {
    if (!closed_) Release(false);
  }

  void WindowTakenDown() { windowDown_ = true; }
  void Attached() { attached_ = true; }
  void ToggleSaved(bool value) {
    toggle_ = value;
    toggleSaved_ = true;
  }
  void AddToDBChanged() { addToDBChanged_ = true; }

  // The build completed: the panel says so and the part is rebuilt.
  void Finish() {
    closed_ = true;
    Release(true);
  }

 private:
  void Release(bool completed) {
    if (completed) FinishGearAVI(program_);
    cad::Document* document = program_.session.SWDoc;
    if (addToDBChanged_ && document != nullptr)
      IgnoreErrors([&] { document->SetAddToDB(program_.blnAddToDB); });
    if (completed && document != nullptr) IgnoreErrors([&] { document->EditRebuild(); });
    if (toggleSaved_ && program_.session.SWApp != nullptr)
      IgnoreErrors([&] { program_.session.SWApp->SetUserPreferenceToggle(kPartBuildToggle, toggle_); });
    if (attached_) SetObjectsToNothing(program_);
    if (windowDown_ && program_.blnKeepOnTop) SetWindowOnTop(program_.main, -1);
    if (windowDown_) program_.main.MousePointer = forms::kPointerDefault;
  }

  Program& program_;
  bool closed_ = false;
  bool windowDown_ = false;
  bool attached_ = false;
  bool toggleSaved_ = false;
  bool toggle_ = false;
  bool addToDBChanged_ = false;
};

// Opens the new part from the options' template or the host's default; gives
// whether there is one.
bool OpenNewPart(Program& program) {
  cad::Application& host = *program.session.SWApp;
  const std::string& templateName = program.options.txtTemplateName.Text();
  program.session.SWDoc = nullptr;
  if (!templateName.empty())
    IgnoreErrors([&] { program.session.SWDoc = host.NewDocument(templateName, 0, 0, 0); });
  if (program.session.SWDoc == nullptr) {
    if (templateName.size() > 1)
      program.messageBoxes.MsgBox("The template file name is invalid.  See the Options menu.",
                                  forms::msgbox::Information);
    program.session.SWDoc = host.NewPart();
  }
  if (program.session.SWDoc != nullptr) return true;
  program.messageBoxes.MsgBox(
      "A new part could not be started.\n"
      "Set Rovindel to 'Use SolidWorks version from last session' in the Options menu.",
      forms::msgbox::Information);
  LoadGearAVI(program);
  program.main.MousePointer = forms::kPointerDefault;
  return false;
}

int16_t CurveMode(const OptionsWindowControls& options, const forms::Control& list, bool spur) {
  if (Ticked(options.chkOverRide)) return 2;
  const int index = list.ListIndex();
  return (spur ? index < 1 : index == 0) ? 0 : 2;
}

// The spur page's build; gives whether it went through, and the offset and
// width of the part.
bool BuildSpurPage(Program& program, const SpurPageBuilder& spur, bool rack, double& offset, double& width) {
  DesignRecord& d = program.design;
  SpurDesign& s = d.spur;
  if (!spur.PrepareGearInvolute(program)) return false;
  s.SpurToothCreation = CurveMode(program.options, program.options.cmbSpline, true);
  const forms::Control& patternBox = program.main.chkCreateCircularPattern(0);
  if (rack) {
    const RackValues values = RackValuesOf(s, kRackTeethModelled);
    spur.DrawRackBase(program, values);
    spur.DrawRackTooth(program, values);
    if (Ticked(patternBox)) spur.PatternRackTeeth(program, s.DiametralPitch);
    return true;
  }
  const int m = d.active.blnGearActive ? 2 : 1;
  spur.DrawGearBaseSketch(program, offset);
  // The internal gear is always drawn as a full involute.
  if ((s.Internal == 1 && d.active.blnGearActive) || s.ManufacturingMethod == 1) {
    spur.DrawFullInvoluteTooth(program, "New");
  } else if (s.ManufacturingMethod == 0 || s.ManufacturingMethod == 2) {
    spur.DrawGeneratedToothSketch(program, "New",
                                  {.BaseDiameter = s.BaseDiameter[m],
                                   .PitchDiameter = s.PitchDiameter[m],
                                   .SpaceWidth = s.CircularPitch - s.ToothThickness[m],
                                   .Dedendum = s.Dedendum[m],
                                   .FilletRadius = s.FilletRadius[m],
                                   .PressureAngle = s.PressureAngle,
                                   .DiametralPitch = s.DiametralPitch,
                                   .NumberOfTeeth = s.NumberOfTeeth[m],
                                   .curveMode = s.SpurToothCreation});
  }
  spur.CutGearTooth(program);
  if (Ticked(program.options.chkAuxiliarySketches))
    DrawAuxiliarySketch(program, s.PitchDiameter[m], s.MajorDiameter[m] - 2 * s.ToppingAdjustment[m],
                        s.MinorDiameter[m], s.BaseDiameter[m], "New");
  const int16_t teethToDraw = ToInt16(ParseDecimal(program.main.txtTeethToDraw(0).Text()));
  if (DoCreatePattern(program, static_cast<int16_t>(patternBox.Value()), teethToDraw)) {
    program.main.MousePointer = forms::kPointerHourglass;
    Pattern_Tooth(program);
    program.main.MousePointer = forms::kPointerDefault;
  }
  width = s.FaceWidth[m];
  return true;
}

void BuildOtherPage(Program& program, const CreateBuilders& b, int page, double& offset, double& width) {
  DesignRecord& d = program.design;
  const OptionsWindowControls& options = program.options;
  switch (page) {
    case kBevelPage: {
      d.bevel.BevelToothCreation = CurveMode(options, options.cmbBevelSplineArcs, false);
      b.CreateBevelGear(program, offset);
      width = d.bevel.BevelBodyWidth;
      // The hubs of the member just built become the current ones.
      CurrentMounting& m = d.mounting;
      const bool gear = d.bevel.BevelMemberIndex == 2;
      m.HubDiameter = gear ? m.BevelGearHubDiameter : m.BevelPinionHubDiameter;
      m.HubProjection = gear ? m.BevelGearHubProjection : m.BevelPinionHubProjection;
      m.HubFillet = gear ? m.BevelGearHubFillet : m.BevelPinionHubFillet;
      break;
    }
    case kSprocketPage:
      b.CreateSprocket(program, offset);
      if (Ticked(options.chkAuxiliarySketches))
        DrawAuxiliarySketch(program, d.chain.SprocketPitchDiameter, 0, 0, 0, "New");
      width = d.chain.SprocketTotalWidth;
      break;
    case kTimingBeltPage:
      b.BuildTimingBeltPulley(program, offset);
      width = d.gearBelt.GearBeltPulleyWidth;
      break;
    case kVBeltPage: {
      const std::string& pulley = program.main.cmbVBeltPulleys.Text();
      if (pulley.size() > 2 && pulley.substr(2, 6) == "Poly-V")
        b.DrawPolyVPulley(program, offset);
      else
        b.DrawVBeltPulley(program, offset);
      width = d.vBelt.VBeltPulleyWidth;
      break;
    }
    case kWormPage:
      b.DrawWormGearSet(program, offset);
      break;
    case kSplinePage:
      d.spline.intSplineToothCreation = CurveMode(options, options.cmbSplineSplineArcs, false);
      b.CreateSplineParts(program);
      offset = d.spline.SplineLengthExt / 2;
      break;
    default:
      break;
  }
}

void AddMountingFeatures(Program& program, const CreateBuilders& b, const MountingPlan& plan, double angle,
                         double offset, double width) {
  DesignRecord& d = program.design;
  CurrentMounting& m = d.mounting;
  const double unitsPerMeter = d.units.UnitsPerMeter;
  if (plan.hub[1]) {
    Get_Bore_Key_Info(program);
    double firstFace = offset;
    b.CreateHub1(program, firstFace);
    if (plan.setScrew) b.CutSetScrew(program, (m.HubProjection[1] / 2 + offset) / unitsPerMeter, 1, angle);
  }
  if (plan.hub[2]) {
    Get_Bore_Key_Info(program);
    double secondFace = width - offset;
    b.CreateHub2(program, secondFace);
    // A counterbore on the second side leaves no hub to hold a set screw.
    if (plan.setScrew && m.HubProjection[2] > 0)
      b.CutSetScrew(program, -(m.HubProjection[2] / 2 + width - offset) / unitsPerMeter, 2, angle);
  }
  if (!plan.boreFeatures) return;
  Get_Bore_Key_Info(program);
  m.KeyseatDepth = KeyseatDepth(m.BoreDiameter, m.KeyHeight, d.units.UnitsPerInch);
  if (m.MountingStyle > kNoKey && m.MountingStyle < kSplitTaperBushing) {
    if (m.BoreDiameter > 0) b.CutBoreKeyway(program, angle);
  } else if (m.MountingStyle == kSplitTaperBushing) {
    double firstFace = offset;
    b.DrawBushingBore(program, firstFace);
  }
}

}  // namespace

bool SpurPageBuilder::Complete() const {
  return PrepareGearInvolute && DrawRackBase && DrawRackTooth && PatternRackTeeth && DrawGearBaseSketch &&
         DrawFullInvoluteTooth && DrawGeneratedToothSketch && CutGearTooth;
}

bool DocumentUnitsFor(const std::string& strUnit, DocumentUnitChoice& choice) {
  struct Row {
    const char* text;
    DocumentUnitChoice choice;
  };
  static constexpr Row kUnits[] = {
      {"mm", {0, 2}}, {"cm", {1, 3}}, {"m ", {2, 5}}, {"in", {3, 4}}, {"ft", {4, 5}},
  };
  for (const Row& row : kUnits)
    if (strUnit == row.text) {
      choice = row.choice;
      return true;
    }
  return false;
}

double SetScrewAngle(bool spurMember, bool keyOnToothSpace, int16_t NumberOfTeeth) {
  if (!spurMember || keyOnToothSpace) return 90;
  if (NumberOfTeeth == 0) throw RuntimeError(err::DivisionByZero, "Division by zero");
  return 90 - 180.0 / NumberOfTeeth;
}

void cmdDraw_Click(Program& program, const CreateBuilders& builders) {
  MainWindowControls& w = program.main;
  DesignRecord& d = program.design;

  // A. The page and its mounting values.
  if (w.SSTab1.Tab() == kMountingPage) w.SSTab1.SetTab(d.mountingPage.PreviousTab);
  const int page = w.SSTab1.Tab();
  if (!HasPageBuilder(builders, page)) {
    program.messageBoxes.MsgBox("Building " + w.SSTab1.TabCaption(page) + " is not available in this version of Rovindel.",
                                forms::msgbox::Information);
    return;
  }
  if (page == kBevelPage) {
    bool goOn = true;
    builders.CreateBevelBaseFeature(program, goOn, true);
    if (!goOn) return;
  }
  if (builders.SetMountingValues) {
    builders.SetMountingValues(program, static_cast<int16_t>(page), 2);
    builders.SetMountingValues(program, static_cast<int16_t>(page), 1);
  }
  double offset = 0;
  double width = 0;
  const bool rack = page == kSpurPage && d.active.blnGearActive && d.spur.NumberOfTeeth[2] == kRackTeeth;
  const MountingPlan plan = PlanMounting(program, page, rack);

  // B. Checks before the host is touched.
  if (page == kSpurPage && !SpurChecksPass(program)) return;
  if (page == kBevelPage && !BevelChecksPass(program)) return;

  // C. Attach and prepare the host.
  HostState state(program);
  ShowGearAVI(program, "Working....");
  SetWindowOnTop(w, 0);
  state.WindowTakenDown();
  program.featureNames.ToothPattern.clear();
  ShowGearAVI(program, "Loading SW");
  state.Attached();
  StartSolidWorks(program);
  cad::Application& host = *program.session.SWApp;
  host.Visible = true;
  host.UserControl = true;
  if (!HostAccepted(program)) return;
  LoadHostFeatureNames(program);
  if (!OpenNewPart(program)) return;
  if (page == kBevelPage && Ticked(w.chkSpiral) && GetHostMajorVersion(program) < kSpiralBevelFrom) {
    LoadGearAVI(program);
    w.MousePointer = forms::kPointerDefault;
    program.messageBoxes.MsgBox("SolidWorks 2003 or greater must be used to create spiral bevel gears.",
                                forms::msgbox::Information);
    return;
  }
  cad::Document& document = *program.session.SWDoc;
  state.ToggleSaved(host.GetUserPreferenceToggle(kPartBuildToggle));
  host.SetUserPreferenceToggle(kPartBuildToggle, false);
  IgnoreErrors([&] { program.blnAddToDB = document.GetAddToDB(); });
  state.AddToDBChanged();
  document.SetAddToDB(true);
  GetPlaneNames(program);
  if (DocumentUnitChoice units; DocumentUnitsFor(d.units.strUnit, units))
    document.SetUnits(units.unit, 1, 4, units.decimalPlaces, false);
  ShowGearAVI(program, "Working....");
  NameCounters& counters = program.counters;
  counters.BushingCutCount = 0;
  counters.CutRevolveCount = 0;
  counters.CutExtrudeCount = 0;
  counters.CirPatternCount = 0;
  counters.PlaneCount = 3;

  // D. The page's builder.
  if (page == kSpurPage) {
    if (!BuildSpurPage(program, builders.spur, rack, offset, width)) return;
  } else {
    BuildOtherPage(program, builders, page, offset, width);
  }

  // E. Mounting features.
  const bool spurMember = page == kSpurPage && d.spur.GearType == 0;
  const bool keyOnToothSpace = Ticked(program.options.chkKeyPos(d.active.blnGearActive ? 0 : 1));
  const double angle =
      SetScrewAngle(spurMember, keyOnToothSpace, d.spur.NumberOfTeeth[d.active.blnGearActive ? 2 : 1]);
  AddMountingFeatures(program, builders, plan, angle, offset, width);

  // F. Record and close.
  if (builders.WriteCustomInfo) builders.WriteCustomInfo(program, "", "new");
  if (page == kWormPage && Ticked(w.chkCreateAssembly(5))) builders.CreateWormAssembly(program);
  state.Finish();
}

void AttachCreateCommand(Program& program, CreateBuilders builders) {
  MainWindowControls& w = program.main;
  w.cmdDraw.Click = [&program, builders = std::move(builders)] { cmdDraw_Click(program, builders); };
  w.cmdPin.Click = [&program] { cmdPin_Click(program); };
  w.mnuKeepOnTop.Click = [&program] { mnuKeepOnTop_Click(program); };
}

}  // namespace rovindel
