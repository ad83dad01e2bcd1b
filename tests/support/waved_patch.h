// A B-spline surface with curvature both ways and inner knots, for tests of
// what is read off a surface's poles.
#pragma once

#include <Geom_BSplineSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <cmath>

namespace rovindel::testing {

// A bicubic patch 50 mm square, waved across both ways, over (0, 1) x (0, 1)
// in three spans each way.
inline Handle(Geom_BSplineSurface) WavedPatch() {
  constexpr int kPoles = 6;
  TColgp_Array2OfPnt poles(1, kPoles, 1, kPoles);
  for (int i = 1; i <= kPoles; ++i)
    for (int j = 1; j <= kPoles; ++j) poles(i, j) = gp_Pnt(10.0 * i, 10.0 * j, 8 * std::sin(1.3 * i) * std::cos(0.9 * j));
  TColStd_Array1OfReal knots(1, 4);
  TColStd_Array1OfInteger multiplicities(1, 4);
  for (int k = 1; k <= 4; ++k) {
    knots(k) = (k - 1) / 3.0;
    multiplicities(k) = k == 1 || k == 4 ? 4 : 1;
  }
  return new Geom_BSplineSurface(poles, knots, knots, multiplicities, multiplicities, 3, 3);
}

}  // namespace rovindel::testing
