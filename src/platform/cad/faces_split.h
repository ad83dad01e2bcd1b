// Inside the CAD layer only: the kernel's general fuse taken as far as the
// split faces.
#pragma once

#include <BOPAlgo_Builder.hxx>

namespace rovindel::cad {

// The general fuse of its arguments up to the split faces, all a cut near
// a ring's axis reads of it (`Images()` of each face): the shells and
// compounds it would go on to build of the pieces, and its history, cost a
// tenth of the split. Each piece, and each face left whole, ends with the
// tolerances the whole fuse gives it.
class FacesSplit : public BOPAlgo_Builder {
 protected:
  void PerformInternal1(const BOPAlgo_PaveFiller& filler, const Message_ProgressRange& range) override;
};

}  // namespace rovindel::cad
