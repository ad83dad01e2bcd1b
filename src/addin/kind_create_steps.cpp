#include "addin/kind_create_steps.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "addin/create_command.h"
#include "addin/mounting_plan.h"
#include "builders/services/auxiliary_sketch.h"
#include "builders/services/plane_names.h"
#include "builders/services/session_objects.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "builders/services/tooth_pattern.h"
#include "builders/services/tooth_pattern_policy.h"
#include "core/angle_functions.h"
#include "core/bore_key_table.h"
#include "core/number_entry.h"
#include "page_formulas/mounting_tables.h"
#include "page_formulas/part_kind.h"
#include "program/program.h"
#include "session/status_panel.h"
#include "standards/host_version.h"
#include "support/int16.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

constexpr int16_t kRackTeethModelled = 20;
// The spiral bevel tooth is swept along its guide curves only by the
// latest hosts' sweep; older hosts are refused rather than given a tooth
// swept without them.
constexpr int16_t kSpiralBevelFrom = 14;

bool Ticked(int16_t box) { return box == forms::kChecked; }

void Refuse(Program& program, const std::string& prompt) {
  HideGearAVI(program);
  program.messageBoxes.MsgBox(prompt, forms::msgbox::Information);
}

// A check whose refusals concern no one field of the page.
std::function<bool(Program&, PartBuild&)> NamingNoField(std::function<bool(Program&)> check) {
  if (!check) return {};
  return [check = std::move(check)](Program& program, PartBuild&) { return check(program); };
}

// The curve mode of a tooth profile from its list's choice: 0 two-dimensional
// splines, 2 arcs.
int16_t CurveMode(const OptionValues& options, int16_t choice, bool spur) {
  if (Ticked(options.OverrideCurves)) return 2;
  return (spur ? choice < 1 : choice == 0) ? 0 : 2;
}

enum class NextPartFrom { kHostDefault, kOptionsTemplate };

// The second part of a pair, prepared as Create prepares its first: a new
// part of the host's default, or of the options' template as the first part
// is (a template that cannot be opened is passed over for the default).
bool OpenNextPart(Program& program, const std::string& what, NextPartFrom from) {
  cad::Application& host = SessionApp(program);
  cad::Document* next = nullptr;
  const std::string& templateName = program.optionValues.TemplateName;
  if (from == NextPartFrom::kOptionsTemplate && !templateName.empty())
    IgnoreErrors([&] { next = host.NewDocument(templateName, 0, 0, 0); });
  if (next == nullptr) next = host.NewPart();
  if (next == nullptr) {
    Refuse(program, "A new part for the " + what + " could not be started. The build stops.");
    return false;
  }
  // The new part itself, not whichever document the host makes active.
  program.session.SWDoc = next;
  next->SetAddToDB(true);
  if (DocumentUnitChoice units; DocumentUnitsFor(program.design.units.strUnit, units))
    next->SetUnits(units.unit, 1, 4, units.decimalPlaces, false);
  NameCounters& counters = program.counters;
  counters.CutRevolveCount = 0;
  counters.CutExtrudeCount = 0;
  counters.BushingCutCount = 0;
  counters.CirPatternCount = 0;
  counters.PlaneCount = 3;
  counters.SketchPointCount = 0;
  return true;
}

// The plane names of the part just opened; without them nothing can be
// placed in it, so the command ends there.
bool PlaneNamesOfNextPart(Program& program) {
  // A tree that ends before its planes fails the reading as one without any.
  bool read = false;
  try {
    read = GetPlaneNames(program);
  } catch (const RuntimeError&) {
  }
  if (read) return true;
  Refuse(program, "The planes of the new part for the worm gear could not be read. The build stops.");
  return false;
}

// ---- Spur and helical gears, internal sets and racks ----

// The internal blank. Gives whether the build may go on; a blank too small
// names its outside diameter.
bool SpurChecksPass(Program& program, PartBuild& part) {
  DesignRecord& d = program.design;
  const bool gearActive = d.active.blnGearActive;
  // A rack the builder has no tooth space for is refused before a toothless
  // bar is made.
  if (gearActive && d.spur.NumberOfTeeth[2] == kRackTeeth)
    if (const std::optional<std::string> refusal = RackFormRefusal(program)) {
      Refuse(program, *refusal);
      part.focus = &MainWindowControls::cmbToothProportions;
      return false;
    }
  if (gearActive && d.spur.Internal != 0 && !(d.spur.InternalOD > d.spur.MajorDiameter[2])) {
    // The ring's outside must clear the root circle, which is the larger
    // diameter of an internal gear.
    Refuse(program, "Outside diameter of the internal gear is to small.");
    part.focus = &MainWindowControls::txtOutsideDiameter2;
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

bool BuildSpurPart(Program& program, const SpurPageBuilder& spur, PartBuild& part) {
  DesignRecord& d = program.design;
  SpurDesign& s = d.spur;
  if (const GearInvolute involute = spur.PrepareGearInvolute(program); !involute) {
    part.focus = involute.focus;
    return false;
  }
  PutSpurCurveMode(program);
  const ToothPatternChoice& pattern = s.SpurToothPattern;
  if (d.active.blnGearActive && s.NumberOfTeeth[2] == kRackTeeth) {
    const RackValues values = RackValuesOf(s, kRackTeethModelled);
    spur.DrawRackBase(program, values);
    spur.DrawRackTooth(program, values);
    if (pattern.Create) spur.PatternRackTeeth(program, s.DiametralPitch);
    return true;
  }
  const int m = d.active.blnGearActive ? 2 : 1;
  spur.DrawGearBaseSketch(program, part.firstFaceOffset);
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
  if (Ticked(program.optionValues.AuxiliarySketches))
    DrawAuxiliarySketch(program, s.PitchDiameter[m], s.MajorDiameter[m] - 2 * s.ToppingAdjustment[m],
                        s.MinorDiameter[m], s.BaseDiameter[m], "New");
  if (DoCreatePattern(program, pattern)) {
    program.main.MousePointer = forms::kPointerHourglass;
    Pattern_Tooth(program);
    program.main.MousePointer = forms::kPointerDefault;
  }
  return true;
}

// ---- Bevel gears ----

// The precision of a spiral gear and the web.
bool BevelChecksPass(Program& program) {
  using namespace forms::msgbox;
  const BevelDesign& b = program.design.bevel;
  const BevelBlank& blank = program.design.bevelBlank;
  if (program.optionValues.InvolutePrecision == 1 && program.design.bevel.BevelSpiral) {
    const int answer = program.messageBoxes.MsgBox(
        "Rovindel will attempt to create the spiral gear with the precision involute option set to high.\r"
        "Press Yes to continue. Press No to create the gear at Low involute precision. Or Cancel to stop.",
        YesNoCancel);
    if (answer == Cancel) return false;
    if (answer == No) {
      program.optionValues.InvolutePrecision = 2;
      program.design.arrays.intInvolutePrecision = 8;
    }
  }
  if (program.design.active.blnBevelGearActive) {
    const int m = b.BevelMemberIndex;
    const double gamma = b.BevelPitchAngle[m] * kRadiansPerDegree;
    const double apex = blank.BevelApexDistance;
    const double coneDistance = std::sqrt(apex * apex + std::pow(b.BevelPitchDiameter[m] / 2, 2));
    const double toeAddendum = (coneDistance - b.BevelFaceWidth[m]) / coneDistance * b.BevelAddendum[m];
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

bool HostBuildsSpiralBevels(Program& program) {
  if (!program.design.bevel.BevelSpiral || GetHostMajorVersion(program) >= kSpiralBevelFrom) return true;
  LoadGearAVI(program);
  program.main.MousePointer = forms::kPointerDefault;
  program.messageBoxes.MsgBox("The CAD session must be of version " + std::to_string(kSpiralBevelFrom) +
                                  " or newer to create spiral bevel gears.",
                              forms::msgbox::Information);
  return false;
}

}  // namespace

void PutSpurCurveMode(Program& program) {
  program.design.spur.SpurToothCreation = CurveMode(program.optionValues, program.optionValues.SpurCurves, true);
}

void PutBevelCurveMode(Program& program) {
  program.design.bevel.BevelToothCreation = CurveMode(program.optionValues, program.optionValues.BevelCurves, false);
}

bool SpurPageBuilder::Complete() const {
  return PrepareGearInvolute && DrawRackBase && DrawRackTooth && PatternRackTeeth && DrawGearBaseSketch &&
         DrawFullInvoluteTooth && DrawGeneratedToothSketch && CutGearTooth;
}

KindBuilder SpurCreateSteps(SpurPageBuilder spur) {
  if (!spur.Complete()) return {};
  return {.check = SpurChecksPass,
          .build = [spur = std::move(spur)](Program& program, PartBuild& part) {
            return BuildSpurPart(program, spur, part);
          }};
}

KindBuilder BevelCreateSteps(BevelPageBuilder bevel) {
  if (!bevel.CreateBevelBaseFeature || !bevel.CreateBevelGear || !bevel.BevelDesignBuildable) return {};
  return {.check =
              [blank = bevel.CreateBevelBaseFeature,
               buildable = bevel.BevelDesignBuildable](Program& program, PartBuild& part) {
                if (!buildable(program)) return false;
                // The blank's question of a bore past its corners is not
                // asked of one the mounting is refused for anyway.
                if (const PartKindRow* kind = DesignPartKind(program);
                    kind != nullptr && !MountingAccepted(program, *kind, part.focus))
                  return false;
                bool goOn = true;
                blank(program, goOn, true);
                return goOn && BevelChecksPass(program);
              },
          .hostCheck = HostBuildsSpiralBevels,
          .build = [gear = std::move(bevel.CreateBevelGear)](Program& program, PartBuild& part) {
            DesignRecord& d = program.design;
            PutBevelCurveMode(program);
            if (!gear(program, part.firstFaceOffset)) return false;
            // The hubs of the member just built become the current ones.
            CurrentMounting& m = d.mounting;
            const bool gearBuilt = d.bevel.BevelMemberIndex == 2;
            m.HubDiameter = gearBuilt ? m.BevelGearHubDiameter : m.BevelPinionHubDiameter;
            m.HubProjection = gearBuilt ? m.BevelGearHubProjection : m.BevelPinionHubProjection;
            m.HubFillet = gearBuilt ? m.BevelGearHubFillet : m.BevelPinionHubFillet;
            return true;
          }};
}

KindBuilder SprocketCreateSteps(SprocketPageBuilder CreateSprocket, std::function<bool(Program&)> check) {
  if (!CreateSprocket) return {};
  return {.check = NamingNoField(std::move(check)),
          .build = [sprocket = std::move(CreateSprocket)](Program& program, PartBuild& part) {
    sprocket(program, part);
    if (Ticked(program.optionValues.AuxiliarySketches))
      DrawAuxiliarySketch(program, program.design.chain.SprocketPitchDiameter, 0, 0, 0, "New");
    return true;
  }};
}

KindBuilder PulleyCreateSteps(PageBuilder drawPulley, std::function<bool(Program&)> check) {
  if (!drawPulley) return {};
  return {.check = NamingNoField(std::move(check)),
          .build = [pulley = std::move(drawPulley)](Program& program, PartBuild& part) {
    pulley(program, part);
    return true;
  }};
}

KindBuilder WormCreateSteps(WormPageBuilder worm) {
  if (!worm.DrawWormGearSet) return {};
  // Whether the gear is built, as the checks left it: Cancel on the arcs
  // question drops it.
  auto gear = std::make_shared<bool>(true);
  return {.check =
              [check = std::move(worm.CheckWormBuild), gear](Program& program, PartBuild&) {
                *gear = true;
                return !check || check(program, *gear);
              },
          .build =
              [set = std::move(worm.DrawWormGearSet), write = std::move(worm.WriteCustomInfo),
               calls = std::move(worm.mounting), gear](Program& program, PartBuild& part) mutable {
                const WormMembers members = ChosenWormMembers(program);
                const bool pair = members.worm && *gear;
                calls.nextPart = [&write](Program& p) {
                  if (write) write(p);
                  return RecordBuiltPart(p, "worm") && OpenNextPart(p, "worm gear", NextPartFrom::kOptionsTemplate) &&
                         PlaneNamesOfNextPart(p);
                };
                if (!set(program, part.firstFaceOffset, calls, *gear)) return false;
                part.member = pair ? "gear" : "";
                return true;
              },
          .afterRecord = [assembly = std::move(worm.CreateWormAssembly)](Program& program, const PartBuild& part) {
            if (assembly && part.assembly) assembly(program);
          }};
}

KindBuilder SplineCreateSteps(SplinePageBuilder spline) {
  if (!spline.CheckSplineBuild || !spline.CreateSplineParts) return {};
  return {.check = NamingNoField(std::move(spline.CheckSplineBuild)),
          .build = [build = std::move(spline.CreateSplineParts),
                    write = std::move(spline.WriteCustomInfo)](Program& program, PartBuild& part) {
            SplineData& s = program.design.spline;
            s.intSplineToothCreation = CurveMode(program.optionValues, program.optionValues.SplineCurves, false);
            const SplineMembers members = ChosenSplineMembers(program);
            const bool pair = members.external && members.internal;
            // The external member carries the pair's mounting, as it does
            // built alone.
            const NextSplinePart next = [&write, &part](Program& p) {
              if (part.mountOpenPart) part.mountOpenPart(p, p.design.spline.SplineLengthExt / 2);
              if (write) write(p);
              return RecordBuiltPart(p, "external") && OpenNextPart(p, "internal spline", NextPartFrom::kHostDefault);
            };
            if (!build(program, next)) return false;
            part.member = pair ? "internal" : "";
            part.firstFaceOffset = (members.internal ? s.SplineLengthInt : s.SplineLengthExt) / 2;
            return true;
          }};
}

}  // namespace rovindel
