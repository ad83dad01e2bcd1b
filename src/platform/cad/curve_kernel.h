// The kernel's form of a curve through points, for the layer's own
// translation units that include the kernel.
#pragma once

#include <Geom_BSplineCurve.hxx>
#include <vector>

#include "platform/cad/geometry.h"

namespace rovindel::cad {

// The interpolating curve through the points, each multiplied by `scale`,
// parametrised from 0 at the first point to 1 at the last. Throws
// RuntimeError 5 when the points make no curve.
Handle(Geom_BSplineCurve) InterpolatedCurve(const std::vector<Vec3>& points, double scale);

}  // namespace rovindel::cad
