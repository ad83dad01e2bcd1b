/*
 * Finds the host's reference planes, origin and axis by walking the feature tree, and opens the
 * sketches a build starts from. GetPlaneNames stores the names that OpenRevolvedBodySketch later
 * selects by, so it has to run first. The sketch and plane counters are shared program state,
 * updated here as sketches open and names are read.
 */
#include "builders/services/plane_names.h"

#include <cctype>

#include "builders/services/session_objects.h"
#include "core/number_entry.h"
#include "platform/cad/document.h"
#include "platform/cad/errors.h"
#include "program/program.h"
#include "support/int16.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

constexpr int kPlaneSearchSteps = 10;
constexpr int kAxisSearchSteps = 20;

// The next feature of the tree; stepping past its end fails as the host's
// call on an empty reference did.
cad::Feature& Next(const cad::Feature& feature) {
  cad::Feature* next = feature.GetNextFeature();
  if (next == nullptr) cad::Fail(cad::err::ObjectNotSet, "The feature tree ends here");
  return *next;
}

// The plane number at the end of a name in the host's plane word
// ("Plane3" gives 3). Only the last character is read, so "Plane12" gives 2.
bool PlaneNumber(const std::string& name, const std::string& planeWord, int16_t& number) {
  if (name.empty() || name.compare(0, planeWord.size(), planeWord) != 0) return false;
  const char last = name.back();
  if (!std::isdigit(static_cast<unsigned char>(last))) return false;
  number = ToInt16(ParseDecimal(std::string(1, last)));
  return true;
}

}  // namespace

bool GetPlaneNames(Program& program) {
  const cad::Feature* feature = SessionDoc(program).FirstFeature();
  if (feature == nullptr) return false;
  for (int step = 0; step < kPlaneSearchSteps; ++step) {
    // The step comes before the type test, so the tree's first feature is never taken for a plane.
    feature = &Next(*feature);
    if (feature->GetTypeName() == "RefPlane") break;
  }
  // Read all four before storing any, so a tree that ends early leaves the
  // names of the last build whole.
  ReferenceGeometryNames names;
  names.PlaneName1 = feature->Name();
  // Only the first plane is recognised by its type. The next three features are taken by position
  // as second plane, third plane and origin, so the tree must hold them in that order.
  feature = &Next(*feature);
  names.PlaneName2 = feature->Name();
  feature = &Next(*feature);
  names.PlaneName3 = feature->Name();
  feature = &Next(*feature);
  const std::string origin = feature->Name();
  program.referenceNames = names;
  program.hostNames.OriginPointName = "Point1@" + origin;

  const std::string& planeWord = program.hostNames.strHostPlane;
  // With Plane1, Plane2 and Plane3 and the word "Plane", the first sets the counter to 1 and the
  // others raise it to 3. A name without the word in front or a digit at the end is passed over.
  int16_t number = 0;
  if (PlaneNumber(names.PlaneName1, planeWord, number)) program.counters.PlaneCount = number;
  for (const std::string* name : {&names.PlaneName2, &names.PlaneName3})
    if (PlaneNumber(*name, planeWord, number) && number > program.counters.PlaneCount)
      program.counters.PlaneCount = number;
  return true;
}

void InsertFirstSketch(Program& program) {
  cad::Document& document = SessionDoc(program);
  // A sketch that is already open is kept and counted as one more; otherwise one is opened and the
  // count restarts at 1.
  if (document.GetActiveSketch() != nullptr) {
    program.counters.SketchCount = CheckedAdd16(program.counters.SketchCount, 1);
    return;
  }
  document.InsertSketch();
  program.counters.SketchCount = 1;
}

void OpenRevolvedBodySketch(Program& program, SketchCounting counting) {
  cad::Document& document = SessionDoc(program);
  const ReferenceGeometryNames& planes = program.referenceNames;
  document.SetAddToDB(true);
  document.ClearSelection2(true);
  document.SelectByID(planes.PlaneName2, "PLANE", 0, 0, 0);
  // Added to the first selection, not replacing it, because the axis is the line where both planes
  // meet.
  document.AndSelectByID(planes.PlaneName3, "PLANE", 0, 0, 0);
  document.InsertAxis();
  // Position 0 from the end is the newest feature, so this must come straight after the axis is
  // inserted.
  program.session.AxisFeature = document.FeatureByPositionReverse(0);
  if (counting == SketchCounting::kFromOne) program.counters.SketchCount = 0;
  // InsertSketch closes a sketch that is open, so without this step the call below would close the
  // old sketch instead of starting a new one. The count then goes to 1 and on to 2.
  if (document.GetActiveSketch() != nullptr) {
    document.InsertSketch();
    program.counters.SketchCount = 1;
  }
  document.ClearSelection2(true);
  document.SelectByID(planes.PlaneName3, "PLANE", 0, 0, 0);
  document.InsertSketch();
  program.counters.SketchCount = CheckedAdd16(program.counters.SketchCount, 1);
}

// Gives the name only while the sketch is open, so callers must ask before closing it.
std::string GetLastSketchName(const Program& program) {
  if (program.session.SWDoc == nullptr) return "";
  const cad::Sketch* sketch = program.session.SWDoc->GetActiveSketch();
  return sketch == nullptr ? "" : sketch->Name();
}

cad::Feature* GetAxisObject(const Program& program) {
  const cad::Feature* feature = SessionDoc(program).FirstFeature();
  if (feature == nullptr) return nullptr;
  for (int step = 0; step < kAxisSearchSteps; ++step) {
    // A tree that ends within the search raises an error here; null comes back only for an empty
    // tree or when every step passes without an axis.
    cad::Feature& next = Next(*feature);
    if (next.GetTypeName() == "RefAxis") return &next;
    feature = &next;
  }
  return nullptr;
}

}  // namespace rovindel
