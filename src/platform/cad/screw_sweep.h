// Inside the CAD layer only: where a point lies against a profile swept by
// a helix's screw motion, found in the profile's own plane instead of by
// casting rays through the sweep's curved faces.
#pragma once

#include <TopAbs_State.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>

#include <optional>

namespace rovindel::cad {

// A closed profile in a plane through an axis, clear of the axis, moved by
// the screw motion that turns it `turnPerRise` radians about the axis for
// each millimetre it rises along it (negative clockwise), from where it is
// drawn up `height` along the axis. A point lies in the sweep when,
// screwed back down by one of the rises the sweep went through, it lands
// in the profile.
class ScrewSweep {
 public:
  // Nothing when the profile does not lie in one half plane about the axis
  // or the motion does not turn.
  static std::optional<ScrewSweep> Of(const TopoDS_Wire& profile, const gp_Ax3& axis, double height,
                                      double turnPerRise);

  // IN or OUT of the sweep; nothing within `kMargin` of its boundary, where
  // the sweep's faces, approximations of the screwed profile's, decide.
  std::optional<TopAbs_State> StateOf(const gp_Pnt& point) const;

  // How near the boundary (mm) a point is left undecided: a hundred times
  // the kernel's sweeps' approximation of their surfaces.
  static constexpr double kMargin = 1e-2;

 private:
  ScrewSweep() = default;

  gp_Trsf toFrame_;
  TopoDS_Wire profile_;  // in the axis's frame, turned into its xz half plane x > 0
  TopoDS_Face face_;
  double height_ = 0;
  double turnPerRise_ = 0;
  double nearest_ = 0;  // the profile's least distance from the axis
};

}  // namespace rovindel::cad
