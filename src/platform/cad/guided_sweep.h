// The solid a profile sweeps out along guide curves, for the solid's
// evaluation: a loft through copies of the profile placed at stations along
// the curves. Each station is a plane parallel to the profile's at a depth
// along its normal; there every point the curves pierce sits exactly where
// its own curve crosses that plane, and the rest of the profile follows the
// best similarity of the pierced points, each edge bent by the misfit of
// its ends. So every guide curve passes through every section and the
// loft's faces follow it between them. Each arc of every section is drawn
// as the same number of cubic spans, within a thousandth of the layer's
// tolerance of its circle, so the loft is a surface of degree three across
// the profile.
#pragma once

#include <Geom_BSplineCurve.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax3.hxx>
#include <gp_Dir.hxx>
#include <string>
#include <vector>

namespace rovindel::cad {

struct SweepGuide {
  gp_Pnt pierced;  // the profile's point on the curve
  Handle(Geom_BSplineCurve) curve;
};

// Sections after the profile's own. The loft runs a smooth curve through
// the sections; through few it is one curve of high degree that swings
// between them, off the guide curves by far more than the layer's
// tolerance (micrometres at six on a spiral bevel's space); at this many
// its faces keep to the curves within a fiftieth of the tolerance.
inline constexpr int kGuidedSweepStations = 24;

// A solid lofted through sections, and its face on the first section.
struct LoftedSolid {
  TopoDS_Solid solid;
  TopoDS_Shape first;
};

// The solid lofted through `sections` by the kernel, the first section the
// profile and every other on the `sweep` side of its plane, facing
// outward: face for face, edge for edge the kernel's own loft of a solid,
// closed by the same ends, without the classification the kernel turns its
// solid outward by. A null solid where the kernel cannot loft it.
LoftedSolid LoftThrough(const std::vector<TopoDS_Wire>& sections, const gp_Dir& sweep);

// The swept solid, or a null shape with `why` set when the guides cannot
// carry the profile (fewer than three pierced points, curves that leave to
// both sides of the profile's plane, a profile edge neither line nor arc).
TopoDS_Shape GuidedSweepSolid(const TopoDS_Wire& profile, const gp_Ax3& plane, const std::vector<SweepGuide>& guides,
                              std::string& why);

}  // namespace rovindel::cad
