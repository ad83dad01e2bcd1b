// The 3-D view of a part or assembly document without its widget: the
// body's mesh, or the placed parts' meshes,
// made again after the document changed and only when it is looked at; the
// camera the designer turns; and the faces of the feature chosen in the tree.
#pragma once

#include <QImage>
#include <string>
#include <vector>

#include "desktop/solid_camera.h"
#include "platform/cad/document.h"
#include "platform/cad/solid.h"

namespace rovindel::desktop {

// One flag a triangle of the mesh: whether the feature made its face.
std::vector<bool> FacesOf(const cad::SolidMesh& mesh, int featureId);

// An assembly's parts as one mesh: each component's part meshed as a part
// is and placed by its frame, its triangles naming the component's id.
// Components whose part has no body add nothing.
cad::SolidMesh MeshOfAssembly(const cad::Document& assembly);

class SolidViewModel {
 public:
  // The document must outlive the model.
  explicit SolidViewModel(const cad::Document& document);

  // The document has changed: the mesh is made afresh at the next look.
  void DocumentChanged() { stale_ = true; }
  // The body as triangles; empty while the features make no body, or when
  // they cannot be evaluated, which Problem() then explains. The first body
  // seen is fitted in the document's named view, or the isometric one.
  const cad::SolidMesh& Mesh();
  const std::string& Problem();

  SolidCamera& Camera() { return camera_; }
  void Resize(int width, int height) { camera_.SetViewport(width, height); }
  // The whole body in the viewport.
  void Fit();
  // A standard view of the whole body.
  void Look(StandardView view);

  // The faces made by the feature with this id are highlighted; 0 for none.
  void Highlight(int featureId);
  int Highlighted() const { return highlighted_; }
  // One flag a triangle of the mesh.
  const std::vector<bool>& HighlightedTriangles();

  // The view as the camera sees it now.
  QImage Picture();

 private:
  void Remesh();

  const cad::Document& document_;
  SolidCamera camera_;
  cad::SolidMesh mesh_;
  std::string problem_;
  bool stale_ = true;
  bool fitted_ = false;
  int highlighted_ = 0;
  std::vector<bool> marked_;
};

}  // namespace rovindel::desktop
