#include "desktop/solid_view_model.h"

#include "desktop/solid_picture.h"
#include "support/runtime_error.h"

namespace rovindel::desktop {

std::vector<bool> FacesOf(const cad::SolidMesh& mesh, int featureId) {
  std::vector<bool> out(mesh.triangles.size());
  for (size_t t = 0; t < out.size() && t < mesh.triangleFeature.size(); ++t)
    out[t] = mesh.triangleFeature[t] == featureId;
  return out;
}

cad::SolidMesh MeshOfAssembly(const cad::Document& assembly) {
  cad::SolidMesh out;
  for (const auto& component : assembly.Components()) {
    const cad::Document& part = component->Part();
    if (!cad::HasSolid(part)) continue;
    const cad::SolidMesh mesh = cad::MeshSolid(part, cad::MeshDeflection(part));
    const cad::Frame& placement = component->placement;
    const int first = static_cast<int>(out.vertices.size());
    for (const cad::Vec3& v : mesh.vertices) out.vertices.push_back(cad::PlacePoint(placement, v));
    for (const auto& t : mesh.triangles) {
      out.triangles.push_back({t[0] + first, t[1] + first, t[2] + first});
      out.triangleFeature.push_back(component->Id());
    }
    for (const auto& edge : mesh.edges) {
      std::vector<cad::Vec3> placed;
      for (const cad::Vec3& v : edge) placed.push_back(cad::PlacePoint(placement, v));
      out.edges.push_back(std::move(placed));
    }
  }
  return out;
}

SolidViewModel::SolidViewModel(const cad::Document& document) : document_(document) {}

const cad::SolidMesh& SolidViewModel::Mesh() {
  if (stale_) Remesh();
  return mesh_;
}

const std::string& SolidViewModel::Problem() {
  if (stale_) Remesh();
  return problem_;
}

void SolidViewModel::Remesh() {
  stale_ = false;
  mesh_ = {};
  problem_.clear();
  try {
    if (document_.GetType() == static_cast<int>(cad::DocumentType::Assembly)) mesh_ = MeshOfAssembly(document_);
    else if (cad::HasSolid(document_)) mesh_ = cad::MeshSolid(document_, cad::MeshDeflection(document_));
  } catch (const RuntimeError& error) {
    // A feature that cannot be evaluated is the designer's to mend; the
    // view says which, and shows the body again once it can be built.
    problem_ = error.description();
  }
  marked_.clear();
  if (!fitted_ && !mesh_.triangles.empty()) {
    StandardView view = StandardView::Isometric;
    StandardViewNamed(document_.CurrentViewName(), view);
    Look(view);
    fitted_ = true;
  }
}

void SolidViewModel::Fit() { camera_.Fit(Mesh().vertices); }

void SolidViewModel::Look(StandardView view) {
  camera_.Look(view);
  Fit();
}

void SolidViewModel::Highlight(int featureId) {
  if (featureId == highlighted_) return;
  highlighted_ = featureId;
  marked_.clear();
}

const std::vector<bool>& SolidViewModel::HighlightedTriangles() {
  const cad::SolidMesh& mesh = Mesh();
  if (marked_.empty() && highlighted_ != 0) marked_ = FacesOf(mesh, highlighted_);
  return marked_;
}

QImage SolidViewModel::Picture() { return PaintSolid(Mesh(), camera_, HighlightedTriangles()); }

}  // namespace rovindel::desktop
