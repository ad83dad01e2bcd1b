// A shaded picture of a part's solid, painted in software from its mesh so
// that it needs neither a display nor OpenGL: the batch picture and the
// document window's 3-D view are both painted here.
#pragma once

#include <QImage>
#include <vector>

#include "desktop/solid_camera.h"
#include "platform/cad/solid.h"

namespace rovindel::desktop {

// The mesh as the camera sees it, through a depth buffer: each triangle lit
// by its angle to the viewer, those marked in `highlighted` (one flag a
// triangle, or none) in the highlight colour, and the faces' edges drawn
// where no face hides them. Triangles facing away are left out.
QImage PaintSolid(const cad::SolidMesh& mesh, const SolidCamera& camera, const std::vector<bool>& highlighted = {});

// The mesh seen along `view`, fitted into a picture of the size given.
QImage PaintSolid(const cad::SolidMesh& mesh, const ViewDirection& view, int width, int height);

}  // namespace rovindel::desktop
