// A shaded picture of a part's solid, painted in software from its mesh so
// that it needs neither a display nor OpenGL.
#pragma once

#include <QImage>

#include "platform/cad/geometry.h"
#include "platform/cad/solid.h"

namespace rovindel::desktop {

// The direction the viewer looks from, and the one that is up on the picture.
struct ViewDirection {
  cad::Vec3 towardViewer{1, 1, 1};
  cad::Vec3 up{0, 0, 1};
};

// The isometric view: from the corner (1, 1, 1), the model's z up.
inline constexpr ViewDirection kIsometric{};

// The mesh fitted into the picture through a depth buffer, each triangle lit
// by its angle to the viewer; triangles facing away are left out.
QImage PaintSolid(const cad::SolidMesh& mesh, const ViewDirection& view, int width, int height);

}  // namespace rovindel::desktop
