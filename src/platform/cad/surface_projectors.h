// Inside the CAD layer only: the kernel's projectors of points onto curved
// faces, built on threads before a boolean's steps that build them one by
// one on a single thread.
#pragma once

#include <BOPAlgo_PaveFiller.hxx>
#include <IntTools_Context.hxx>
#include <TopoDS_Face.hxx>

#include <cstddef>
#include <vector>

namespace rovindel::cad {

// Each curved face's projector in `context`, as the context itself would
// build it on its first projection onto the face, its grid of the
// surface's points laid out already; how many it built. Those it holds
// already stay, and a face whose projector could not be built ahead, or
// onto whose surface the kernel projects by formula, is left to it.
std::size_t BuildProjectorsAhead(IntTools_Context& context, const std::vector<TopoDS_Face>& faces);

// A boolean's intersection that builds the projectors of the curved faces
// that edges meet before it meets them. The kernel meets edges with faces
// on threads, each with projectors of its own, and then tests every point
// where an edge met a face, and later every face pair's such points, on
// one thread, whose projectors it builds there: on a worm's B-spline faces
// a grid of points costs a millisecond or more a face, and the tests wait
// on a score of them one after another.
class ProjectorsAheadFiller : public BOPAlgo_PaveFiller {
 protected:
  void PerformEF(const Message_ProgressRange& range) override;
};

}  // namespace rovindel::cad
