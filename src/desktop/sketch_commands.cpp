/*
 * Drives a document's single open sketch through its selection and sketch commands. InsertSketch
 * acts as a toggle, closing the open sketch or starting one on the selected plane, so the active
 * sketch is checked around it and any open sketch is closed before another is opened.
 */
#include "desktop/sketch_commands.h"

#include "platform/cad/document.h"
#include "platform/cad/feature.h"

namespace rovindel::desktop {

namespace {

constexpr size_t kMainPlanes = 3;

}  // namespace

std::vector<std::string> MainPlanes(const cad::Document& document) {
  std::vector<std::string> planes;
  for (const auto& f : document.Features())
    if (f->Type() == cad::FeatureType::RefPlane && planes.size() < kMainPlanes) planes.push_back(f->Name());
  return planes;
}

bool CloseSketch(cad::Document& document) {
  if (document.GetActiveSketch() == nullptr) return false;
  document.InsertSketch();
  return document.GetActiveSketch() == nullptr;
}

bool OpenSketchOnPlane(cad::Document& document, const std::string& plane) {
  // This comes before the plane is looked up, so an unknown name returns false with the earlier
  // sketch already closed.
  CloseSketch(document);
  document.ClearSelection2(true);
  if (!document.SelectByID(plane, "PLANE", 0, 0, 0)) return false;
  document.InsertSketch();
  document.ClearSelection2(true);
  return document.GetActiveSketch() != nullptr;
}

bool EditSketchFeature(cad::Document& document, int featureId) {
  cad::Feature* chosen = nullptr;
  for (const auto& f : document.Features())
    if (f->Id() == featureId && f->Type() == cad::FeatureType::Sketch) chosen = f.get();
  // An id that is unknown or not a sketch leaves the open sketch and the selection untouched.
  if (chosen == nullptr) return false;
  CloseSketch(document);
  document.ClearSelection2(true);
  document.SelectEntity(*chosen, false, 0);
  return document.EditSketch();
}

}  // namespace rovindel::desktop
