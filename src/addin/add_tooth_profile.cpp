/*
 * Draws one tooth profile into the sketch open in the host's active part. The menu handler first
 * settles the curve modes in the design, then passes spur and spline pages on to AddToothProfile.
 * That computes the spur flank before it attaches to the host, tests the document, switches host
 * settings under a scope guard and hands over to the spur or the spline drawer. Both drawers
 * report through profileOK, and the design is written to the part's properties only when it is
 * true. The drawing order matters, because the helix closes the designer's sketch and the
 * auxiliary circles then depend on which sketch is open.
 */
#include "addin/add_tooth_profile.h"

#include <cmath>
#include <string>

#include "addin/gear_involute_on_page.h"
#include "builders/services/auxiliary_sketch.h"
#include "builders/services/keep_on_top.h"
#include "builders/services/plane_names.h"
#include "builders/services/session_objects.h"
#include "builders/spline/spline_parts.h"
#include "builders/spline/spline_tooth_sketch.h"
#include "builders/spur/full_involute_tooth.h"
#include "builders/spur/gear_blank.h"
#include "builders/spur/generated_tooth.h"
#include "core/angle_functions.h"
#include "core/part_kinds.h"
#include "page_formulas/involute_array.h"
#include "persistence/add_gear_custom_info.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "platform/forms/message_boxes.h"
#include "program/program.h"
#include "session/cad_session.h"
#include "session/status_panel.h"
#include "standards/host_version.h"
#include "support/runtime_error.h"
#include "support/scope_guard.h"
#include "ui/main/page_switching.h"

namespace rovindel {

namespace {

constexpr int kPartBuildToggle = 11;
constexpr int kPartDocument = 1;
// The highest major version accepted: 18 passes, 19 is refused with a message.
constexpr int16_t kNewestHost = 18;
constexpr int kDefaultPointer = 0;
// The curve mode mnuAddTooth_Click stores for arcs; the other value it stores is 0.
constexpr int16_t kArcs = 2;
constexpr int16_t kFullInvolute = 1;
constexpr int16_t kHobbing = 0;
constexpr int16_t kHobbingFullRadius = 2;
constexpr float kPointStep = 0.01F;
constexpr double kHelixStartAngle = kPi / 2;

// The flank of the active member computed before the host is touched: an
// arithmetic fault ends the command there. The PGT forms compute theirs with
// the profile.
void CheckInvolute(Program& program) {
  if (IsPgtForm(program)) return;
  const SpurDesign& s = program.design.spur;
  const bool gear = program.design.active.blnGearActive;
  // The per-member arrays are read at 2 for the gear and at 1 for its mate.
  const int m = gear ? 2 : 1;
  const bool internalGear = s.Internal == 1 && gear;
  // Teeth of an internal gear point inward, so its dedendum lies on the outer side and its
  // addendum on the inner one; the two swap places here.
  const double outer = internalGear ? s.Dedendum[m] : s.Addendum[m];
  const double inner = internalGear ? s.Addendum[m] : s.Dedendum[m];
  const double offset =
      ThicknessOffset(internalGear, s.PitchDiameter[m], s.NumberOfTeeth[m], s.ToothThickness[m]);
  // The flag is not read afterwards. The call is made for the fault it can raise, and
  // PrepareGearInvoluteOnPage decides later whether the profile can be drawn.
  bool ok = true;
  CalcInvoluteArray(program, PitchNumber(s.NumberOfTeeth[m], s.PitchDiameter[m], program.design.units.UnitsPerInch),
                    s.PitchDiameter[m], s.BaseDiameter[m], s.PressureAngle, 0, outer, inner, s.FilletRadius[m],
                    offset, gear, kPointStep, ok);
}

// The helix of a helical gear on its pitch circle, in a sketch "Helix" on the
// first plane: its pitch is the lead, its height the face width.
void DrawHelix(Program& program, cad::Document& document, int m) {
  // Needs a helix angle above zero, which the caller tests, since the lead is divided by its
  // tangent.
  const SpurDesign& s = program.design.spur;
  const double upm = program.design.units.UnitsPerMeter;
  // InsertSketch also closes an open sketch, so the designer's sketch is left here before the
  // plane is selected for a new one.
  if (document.GetActiveSketch() != nullptr) document.InsertSketch();
  const double tangent = std::tan(s.HelixAngle * kRadiansPerDegree);
  const double circumference = kPi * s.PitchDiameter[m];
  // Face width over lead. With a pitch diameter of 2, a face width of 1 and 45 degrees, the
  // tangent is 1, the circumference and the lead are about 6.283, and the helix makes about 0.159
  // of a turn.
  const double turns = tangent * s.FaceWidth[m] / circumference;
  const double lead = circumference / tangent / upm;
  document.ClearSelection2(true);
  document.SelectByID(program.referenceNames.PlaneName1, "PLANE", 0, 0, 0);
  document.InsertSketch();
  ++program.counters.SketchCount;
  // A second profile's helix sketch cannot take the name the first one has.
  if (cad::Sketch* sketch = document.GetActiveSketch()) IgnoreErrors([&] { sketch->SetName("Helix"); });
  // Dividing the circumference by pi and by 2 gives the pitch radius back, then upm turns it into
  // metres as the lead was.
  document.CreateCircle(0, 0, 0, circumference / kPi / 2 / upm, 0, 0);
  ++program.counters.SketchPointCount;
  document.ClearSelection2(true);
  // The height, lead times turns, comes back to the face width: 6.283 * 0.159 is 1 in the example
  // above, before the change to metres. Gear type 2 sets the second argument; the other helical
  // types leave it false.
  document.InsertHelix(false, s.GearType == 2, false, true, 1, lead * turns, lead, turns, 0, kHelixStartAngle);
}

// The result goes out through profileOK. When it is false no tooth is drawn, but the helix and the
// auxiliary circles below do not depend on it.
void DrawSpurProfile(Program& program, cad::Document& document, bool& profileOK) {
  const SpurDesign& s = program.design.spur;
  const int m = program.design.active.blnGearActive ? 2 : 1;
  const bool internalGear = s.Internal == 1 && program.design.active.blnGearActive;
  profileOK = PrepareGearInvoluteOnPage(program);
  if (profileOK) {
    // An internal gear takes the full involute whatever its manufacturing method says; the method
    // chooses the drawer for external members alone.
    if (internalGear || s.ManufacturingMethod == kFullInvolute) {
      AddFullInvoluteTooth(program, "Add");
    } else if (s.ManufacturingMethod == kHobbing || s.ManufacturingMethod == kHobbingFullRadius) {
      // The generated tooth is given the width of the space, not of the tooth: a circular pitch of
      // 0.314 with a tooth thickness of 0.150 leaves 0.164.
      DrawGeneratedToothSketch(program, "Add",
                               GeneratedToothValues{.BaseDiameter = s.BaseDiameter[m],
                                                    .PitchDiameter = s.PitchDiameter[m],
                                                    .SpaceWidth = s.CircularPitch - s.ToothThickness[m],
                                                    .Dedendum = s.Dedendum[m],
                                                    .FilletRadius = s.FilletRadius[m],
                                                    .PressureAngle = s.PressureAngle,
                                                    .DiametralPitch = s.DiametralPitch,
                                                    .NumberOfTeeth = s.NumberOfTeeth[m],
                                                    .curveMode = s.SpurToothCreation});
    }
  }
  // A helical gear without a helix angle has no lead: there is no helix to draw.
  if (s.GearType != 0 && s.HelixAngle > 0) DrawHelix(program, document, m);
  // The document is asked for its sketch at this point because DrawHelix may have run: "Add" draws
  // into an open sketch, "New" starts one. The topping adjustment is taken off the major diameter
  // on both sides, so 2.5 with 0.01 becomes 2.48.
  if (program.optionValues.AuxiliarySketches == forms::kChecked)
    DrawAuxiliarySketch(program, s.PitchDiameter[m], s.MajorDiameter[m] - 2 * s.ToppingAdjustment[m],
                        s.MinorDiameter[m], s.BaseDiameter[m], document.GetActiveSketch() != nullptr ? "Add" : "New");
}

// The member the page names, drawn as Create draws its tooth space.
void DrawSplineProfile(Program& program, bool& profileOK) {
  // SplineMembers 1 means external and other values are drawn as internal. The value 0, both
  // members, has to be refused beforehand, as mnuAddTooth_Click does.
  SplineData& s = program.design.spline;
  program.counters.SketchPointCount = 0;
  const bool external = s.SplineMembers == 1;
  // These two describe the same choice in opposite senses and must change together.
  s.blnSplineExternal = external;
  s.intSplineInternal = external ? 0 : 1;
  profileOK = external ? GetExternalSplineInvolute(program) : GetInternalSplineInvolute(program);
  program.blnNumberOK = profileOK;
  if (profileOK) {
    if (external)
      DrawExternalSplineTooth(program, "Add");
    else
      DrawSplineToothSketch(program, "Add");
  }
  // The spline's own sketcher closes the sketch it drew in; the circles
  // then take a sketch of their own.
  if (program.optionValues.AuxiliarySketches == forms::kChecked)
    DrawAuxiliarySketch(program, s.SplinePitchDiameter, external ? s.SplineMajorDiaExtMax : s.SplineMajorDiaIntMin,
                        external ? s.SplineMinorDiaExtMax : s.SplineMinorDiaIntMin, s.SplineBaseDiameter,
                        SessionDoc(program).GetActiveSketch() != nullptr ? "Add" : "New");
}

}  // namespace

void mnuAddTooth_Click(Program& program) {
  const OptionsWindowControls& options = program.options;
  // References into the design: the modes chosen below stay there after the command and are set
  // even when the page in front turns out to have no profile to add.
  int16_t& spur = program.design.spur.SpurToothCreation;
  int16_t& spline = program.design.spline.intSplineToothCreation;
  if (options.chkOverRide.Value() == forms::kChecked) {
    spur = spline = kArcs;
  } else {
    // Values below 1 give 0 and the rest give the arc mode, so a SpurCurves of 1 is stored as 2.
    spur = program.optionValues.SpurCurves < 1 ? 0 : kArcs;
    spline = options.cmbSplineSplineArcs.ListIndex() == 0 ? 0 : kArcs;
  }
  const PartKindRow* kind = PartKindInFront(program);
  if (kind == nullptr) return;
  switch (kind->kind) {
    case PartKind::kSpurHelical:
      AddToothProfile(program);
      break;
    case PartKind::kSpline:
      if (program.design.spline.SplineMembers == 0) {
        program.messageBoxes.MsgBox(
            "Both internal and external spline are currently selected.\rPlease select an internal or an external "
            "spline and try again.",
            forms::msgbox::Information);
        return;
      }
      AddToothProfile(program);
      break;
    default:
      break;
  }
}

void AddToothProfile(Program& program) {
  // Comes before the panel and the guards, so a fault here leaves no status display or host
  // setting to undo.
  CheckInvolute(program);
  ShowGearAVI(program, "Adding Tooth");
  // Declared before giveBack and therefore run after it: the host settings are restored first, and
  // the session's objects are let go last.
  ScopeGuard release([&program] {
    FinishGearAVI(program);
    SetObjectsToNothing(program);
    SetScreenMousePointer(program, kDefaultPointer);
  });
  StartSolidWorks(program);
  if (program.session.SWApp == nullptr) return;
  cad::Application& host = *program.session.SWApp;
  program.session.SWDoc = host.ActiveDoc();
  host.Visible = true;
  host.UserControl = true;
  if (GetHostMajorVersion(program) > kNewestHost) {
    program.messageBoxes.MsgBox(
        "This version of Rovindel is not compatible with this version of the CAD session.\rPlease visit the Tessivane "
        "web site for a newer version of Rovindel.",
        forms::msgbox::Critical);
    return;
  }
  if (program.session.SWDoc == nullptr) {
    program.messageBoxes.MsgBox("No active CAD document for adding the tooth profile.");
    LoadGearAVI(program);
    return;
  }
  cad::Document& document = *program.session.SWDoc;
  if (document.GetType() != kPartDocument) {
    program.messageBoxes.MsgBox("The active CAD document must be a part.", forms::msgbox::Information);
    LoadGearAVI(program);
    return;
  }

  SetWindowOnTop(program.main, kNotOnTop);
  // The present value is kept in a local for giveBack, which puts back what was found and not a
  // fixed default.
  const bool partBuild = host.GetUserPreferenceToggle(kPartBuildToggle);
  host.SetUserPreferenceToggle(kPartBuildToggle, false);
  IgnoreErrors([&] { program.blnAddToDB = document.GetAddToDB(); });
  document.SetAddToDB(true);
  // From here on a plain return is enough to restore the settings, including the refusals below.
  // The window goes back on top only if blnKeepOnTop asks for it.
  ScopeGuard giveBack([&program, &host, &document, partBuild] {
    IgnoreErrors([&] { document.SetAddToDB(program.blnAddToDB); });
    host.SetUserPreferenceToggle(kPartBuildToggle, partBuild);
    if (program.blnKeepOnTop) SetWindowOnTop(program.main, kOnTop);
  });
  // SketchCount is not among the counters reset, so DrawHelix counts on from its present value.
  NameCounters& c = program.counters;
  c.CutRevolveCount = c.CutExtrudeCount = c.BushingCutCount = c.CirPatternCount = 0;
  c.PlaneCount = 3;

  // Has to succeed before drawing, as DrawHelix selects its plane by name.
  if (!GetPlaneNames(program)) {
    LoadGearAVI(program);
    return;
  }
  if (document.GetActiveSketch() == nullptr) {
    program.messageBoxes.MsgBox("To add a tooth profile a sketch must be active. Please start or activate a sketch.",
                                forms::msgbox::Information);
    return;
  }
  // Starts false so that the properties are written only after a drawer has reported success.
  bool profileOK = false;
  // Whatever is not a spline is drawn as a spur gear; the menu handler lets just these two kinds
  // through.
  if (program.design.active.kind == PartKind::kSpline)
    DrawSplineProfile(program, profileOK);
  else
    DrawSpurProfile(program, document, profileOK);
  if (profileOK) {
    std::string prefix = "a.";
    AddGearCustomInfo(program, prefix);
  }
}

// The handler holds a reference, so the program must outlive the binding.
void AttachAddToothCommand(Program& program) {
  program.main.mnuAddTooth.Click = [&program] { mnuAddTooth_Click(program); };
}

}  // namespace rovindel
