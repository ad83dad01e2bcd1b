#include "addin/create_command.h"

#include <string>
#include <utility>

#include "addin/field_focus.h"
#include "addin/mounting_plan.h"
#include "builders/services/keep_on_top.h"
#include "builders/services/plane_names.h"
#include "core/bore_key_table.h"
#include "page_formulas/mounting_tables.h"
#include "page_formulas/part_kind.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "program/program.h"
#include "records/main_window_page.h"
#include "session/cad_session.h"
#include "session/status_panel.h"
#include "standards/host_feature_names.h"
#include "support/runtime_error.h"
#include "support/scope_guard.h"
#include "ui/main/page_switching.h"

namespace rovindel {

namespace {

constexpr int kPartBuildToggle = 11;

bool Ticked(int16_t box) { return box == forms::kChecked; }

// The builder of the kind; none when the registry has no way to build it.
const KindBuilder* BuilderOf(const CreateBuilders& builders, const PartKindRow* kind) {
  if (kind == nullptr) return nullptr;
  const auto found = builders.kinds.find(kind->kind);
  if (found == builders.kinds.end() || !found->second.build) return nullptr;
  return &found->second;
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
  const std::string& templateName = program.optionValues.TemplateName;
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
      std::string("A new part could not be started.\nSet Rovindel to '") + kStartupFromLastSession +
          "' in the Options menu.",
      forms::msgbox::Information);
  LoadGearAVI(program);
  program.main.MousePointer = forms::kPointerDefault;
  return false;
}

void AddMountingFeatures(Program& program, const CreateBuilders& b, const MountingPlan& plan, double angle,
                         double offset, double secondOffset) {
  DesignRecord& d = program.design;
  CurrentMounting& m = d.mounting;
  const double unitsPerMeter = d.units.UnitsPerMeter;
  // The bushing's bore opens in the face of the hub this build makes, ticked
  // on the page or read from a design file, whether Create or the kind's
  // builder made it, not in a hub the page last knew.
  m.FirstSideHub = plan.hub[1] ? 1 : 0;
  if (plan.hub[1] && plan.createMakesHubs) {
    Get_Bore_Key_Info(program);
    double firstFace = offset;
    b.CreateHub1(program, firstFace);
    if (plan.setScrew && HubHoldsSetScrew(m, 1))
      b.CutSetScrew(program, (m.HubProjection[1] / 2 + offset) / unitsPerMeter, 1, angle);
  }
  if (plan.hub[2] && plan.createMakesHubs) {
    Get_Bore_Key_Info(program);
    double secondFace = secondOffset;
    b.CreateHub2(program, secondFace);
    if (plan.setScrew && HubHoldsSetScrew(m, 2))
      b.CutSetScrew(program, -(m.HubProjection[2] / 2 + secondOffset) / unitsPerMeter, 2, angle);
  }
  if (!plan.boreFeatures) return;
  Get_Bore_Key_Info(program);
  m.KeyseatDepth = KeyseatDepth(m.BoreDiameter, m.KeyWidth, m.KeyHeight, m.MountingStyle, d.units.UnitsPerInch);
  if (m.MountingStyle > mounting_style::kNone && m.MountingStyle < mounting_style::kSplitTaperBushing) {
    if (m.BoreDiameter > 0) b.CutBoreKeyway(program, angle);
  } else if (m.MountingStyle == mounting_style::kSplitTaperBushing) {
    double firstFace = offset;
    b.DrawBushingBore(program, firstFace);
  }
}

// A. The part and its mounting values; B. the checks before the host is
// touched: the kind's own and the mounting's, in the page's words, then the
// values in force as a design file of them would give them, which must pass
// as Open's check of a file does, however they came in (a part's set, a
// sheet, the page). A kind's check may settle which of its parts is left
// open at the end, so the mounting is checked after it. Gives the kind's
// builder, or none once the designer has been told why not.
const KindBuilder* AcceptedBuilder(Program& program, const CreateBuilders& builders, const PartKindRow* kind,
                                   PartBuild& part) {
  const int page = kind != nullptr ? kind->page : kNoPage;
  const KindBuilder* builder = BuilderOf(builders, kind);
  if (builder == nullptr) {
    const std::string what = page != kNoPage ? program.main.SSTab1.TabCaption(page)
                             : kind != nullptr ? std::string(kind->productType)
                                               : std::string();
    program.messageBoxes.MsgBox("Building " + what + " is not available in this version of Rovindel.",
                                forms::msgbox::Information);
    return nullptr;
  }
  if (builders.LoadMountingValues) builders.LoadMountingValues(program, static_cast<int16_t>(page));
  if (builder->check && !builder->check(program, part)) return nullptr;
  if (!MountingAccepted(program, *kind, part.focus)) return nullptr;
  if (const auto fault = builders.CheckDesign ? builders.CheckDesign(program) : std::nullopt) {
    program.messageBoxes.MsgBox(*fault, forms::msgbox::Exclamation);
    part.focus = {};
    return nullptr;
  }
  return builder;
}

}  // namespace

bool CreateAccepts(Program& program, const CreateBuilders& builders) {
  PartBuild part;
  return AcceptedBuilder(program, builders, DesignPartKind(program), part) != nullptr;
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

PageField CreateDesignPart(Program& program, const CreateBuilders& builders, const CreateChoices& choices) {
  MainWindowControls& w = program.main;
  DesignRecord& d = program.design;
  program.builtParts.clear();
  // The spline points of this Create go to a workbook of their own.
  program.createPointsWorkbook = nullptr;
  ScopeGuard forgetPoints([&program] { program.createPointsWorkbook = nullptr; });
  // A build that ends before it is finished has built no part, whatever
  // parts it recorded on its way.
  bool finished = false;
  ScopeGuard forgetParts([&] {
    if (!finished) program.builtParts.clear();
  });

  // A. and B. The part, its mounting values and the checks.
  const PartKindRow* kind = DesignPartKind(program);
  PartBuild part;
  part.assembly = choices.assembly;
  const KindBuilder* builder = AcceptedBuilder(program, builders, kind, part);
  if (builder == nullptr) return part.focus;

  // C. Attach and prepare the host.
  HostState state(program);
  ShowGearAVI(program, "Working....");
  SetWindowOnTop(w, 0);
  state.WindowTakenDown();
  program.featureNames.ToothPattern.clear();
  ShowGearAVI(program, "Loading CAD");
  state.Attached();
  StartSolidWorks(program);
  cad::Application& host = *program.session.SWApp;
  host.Visible = true;
  host.UserControl = true;
  if (!HostAccepted(program)) return {};
  LoadHostFeatureNames(program);
  if (!OpenNewPart(program)) return {};
  if (builder->hostCheck && !builder->hostCheck(program)) return {};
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
  // The property set counts the curves of the part's own tooth sketch: a
  // part drawn without one counts none, not those of the part built before.
  counters.LineCount = counters.ArcCount = counters.SplineCount = 0;

  // D. The kind's builder: body, teeth and pattern.
  part.mountOpenPart = [&builders, kind](Program& p, double offset) {
    AddMountingFeatures(p, builders, PlanMounting(p, *kind), MountingAngle(p, *kind), offset, kind->width(p.design));
  };
  if (!builder->build(program, part)) return part.focus;

  // E. Mounting features, of the part the build leaves open.
  AddMountingFeatures(program, builders, PlanMounting(program, *kind), MountingAngle(program, *kind),
                      part.firstFaceOffset, part.secondFaceOffset.value_or(kind->width(d) - part.firstFaceOffset));

  // F. Record and close.
  if (builders.WriteCustomInfo) builders.WriteCustomInfo(program, "", "new");
  if (!RecordBuiltPart(program, part.member)) return part.focus;
  if (builder->afterRecord) builder->afterRecord(program, part);
  finished = true;
  state.Finish();
  return part.focus;
}

void cmdDraw_Click(Program& program, const CreateBuilders& builders) {
  MainWindowControls& w = program.main;
  LeaveMountingPage(program);
  const PartKindRow* kind = DesignPartKind(program);
  const int page = kind != nullptr ? kind->page : kNoPage;
  const bool assembly =
      w.chkCreateAssembly.Has(page) && Ticked(static_cast<int16_t>(w.chkCreateAssembly(page).Value()));
  FocusNamedField(program, CreateDesignPart(program, builders, {.assembly = assembly}));
}

void AttachCreateCommand(Program& program, CreateBuilders builders) {
  MainWindowControls& w = program.main;
  w.cmdDraw.Click = [&program, builders = std::move(builders)] { cmdDraw_Click(program, builders); };
  w.cmdPin.Click = [&program] { cmdPin_Click(program); };
  w.mnuKeepOnTop.Click = [&program] { mnuKeepOnTop_Click(program); };
}

}  // namespace rovindel
