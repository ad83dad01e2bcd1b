#include "builders/services/auxiliary_sketch.h"

#include "builders/services/plane_names.h"
#include "builders/services/session_objects.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "program/program.h"
#include "standards/host_version.h"
#include "support/int16.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

// This routine takes the newer dimension call one version later than the
// named-dimension routines do.
constexpr int kNewerDimensionCallFrom = 10;
// Hosts built before this day have no construction geometry.
constexpr int32_t kConstructionGeometryFrom = 1999207;

struct AuxiliaryCircle {
  int16_t option;  // its box in the options: 1 ticked
  double diameter;
  bool mayBeAbsent;  // a value of 0 or less means the caller has no such circle
  double x, y;       // dimension text, metres
  const char* name;
};

void DrawCircle(Program& program, cad::Document& document, const AuxiliaryCircle& circle, const std::string& sketch) {
  const double radius = circle.diameter / 2 / program.design.units.UnitsPerMeter;
  cad::SketchSegment* drawn = document.CreateCircle(0, 0, 0, radius, 0, 0);
  cad::Application& host = SessionApp(program);
  if (host.DateCode() >= kConstructionGeometryFrom)
    if (cad::Entity* selected = document.GetSelectionManager().GetSelectedObject3(1))
      selected->SetConstructionGeometry(true);

  PreferenceToggleOff prompt(host, kDimensionPromptToggle);
  if (GetHostMajorVersion(program) < kNewerDimensionCallFrom)
    document.AddDimension(circle.x, circle.y, 0);
  else
    document.AddDimension2(circle.x, circle.y, 0);
  // Every earlier circle's dimension has its own name by now, so the host
  // calls the new one "D1".
  cad::Dimension* dimension = document.Parameter("D1@" + sketch);
  if (dimension != nullptr) dimension->SetName(circle.name);
  prompt.Restore();
  if (dimension == nullptr) return;

  program.counters.SketchPointCount = CheckedAdd16(program.counters.SketchPointCount, 1);
  // Each circle is held on the origin by a relation of its own.
  document.SelectByID(program.hostNames.OriginPointName, "EXTSKETCHPOINT", 0, 0, 0);
  drawn->Select2(true, 0);
  document.SketchAddConstraints("sgCONCENTRIC");
}

}  // namespace

void DrawAuxiliarySketch(Program& program, double PD, double ad, double dD, double BD, const std::string& strWhen) {
  cad::Document& document = SessionDoc(program);
  const OptionValues& options = program.optionValues;
  if (strWhen == "New") {
    document.ClearSelection2(true);
    document.SelectByID(program.referenceNames.PlaneName1, "PLANE", 0, 0, 0);
    document.InsertSketch();
  }
  const std::string sketch = GetLastSketchName(program);

  if (options.AuxiliarySketches == forms::kChecked) {
    const AuxiliaryCircle circles[] = {
        {options.AuxiliaryPitchCircle, PD, false, -0.05, 0.05, "PitchDiameter"},
        {options.AuxiliaryAddendumCircle, ad, true, -0.05, 0.15, "AddendumDiameter"},
        {options.AuxiliaryDedendumCircle, dD, true, -0.05, -0.15, "DedendumDiameter"},
        {options.AuxiliaryBaseCircle, BD, true, -0.05, -0.05, "BaseDiameter"},
    };
    for (const AuxiliaryCircle& circle : circles)
      if (circle.option == forms::kChecked && (!circle.mayBeAbsent || circle.diameter > 0))
        DrawCircle(program, document, circle, sketch);
  }

  if (options.HideAuxiliarySketch == forms::kChecked) {
    document.SelectByID(sketch, "SKETCH", 0, 0, 0);
    document.BlankSelection();
  }
  // Without this name the part update cannot find the circles' dimensions,
  // but the sketch itself is still good.
  if (cad::Feature* feature = document.FeatureByName(sketch))
    IgnoreErrors([&] { feature->SetName("Auxiliary Sketch"); });
  document.InsertSketch();
}

}  // namespace rovindel
