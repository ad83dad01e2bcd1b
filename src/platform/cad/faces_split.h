// Inside the CAD layer only: the kernel's general fuse taken as far as the
// split faces.
#pragma once

#include <BOPAlgo_Builder.hxx>

namespace rovindel::cad {

// The general fuse of its arguments up to the split faces, all a cut made
// of pieces reads of it (`Images()` of each face): the shells, solids and
// compounds it would go on to build of the pieces, and its history, cost a
// tenth of a ring's split and more than a sector's whole cut. Each piece,
// and each face left whole, ends with the tolerances the whole fuse gives
// it, unless the caller gives them itself over the faces it keeps.
class FacesSplit : public BOPAlgo_Builder {
 public:
  explicit FacesSplit(bool withTolerances = true) : withTolerances_(withTolerances) {}

 protected:
  void PerformInternal1(const BOPAlgo_PaveFiller& filler, const Message_ProgressRange& range) override;

 private:
  bool withTolerances_;
};

}  // namespace rovindel::cad
