// Inside the CAD layer only: one sector of a body turned into every place
// about an axis and joined edge to edge, with no sewing, and how such a
// shell's edges are seen to pair off.
#pragma once

#include <BRep_Builder.hxx>
#include <NCollection_DataMap.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <gp_Ax1.hxx>

#include <functional>
#include <optional>
#include <vector>

namespace rovindel::cad {

// `sector` is the faces of one sector of a closed body, without its faces on
// the two planes through `axis` that bound it; `left` holds its faces on the
// plane that a turn of `step` about the axis takes onto the other, `right`
// those on the other plane. The shell is the sector in each of `count`
// places, a turn of `step` apart, every copy's edges on a plane being its
// neighbour's, so the shell is closed by construction rather than sewn. Once
// every place is made, `made` is handed the sector's faces each place
// copies, in the order the shell takes them, and each place's copies of
// them (place 0 the sector's own), while the shell may be taking those
// copies beside it: `made` may read them but put them in no other shape. A
// corner on the axis is every place's. Nothing when the sector's edges on
// one plane are not its edges on the other turned. The curves of the left
// edges on the right plane's faces are found side by side unless
// `seamsSideBySide` is false (for tests: the ring is the same either way).
std::optional<TopoDS_Shell> RingOfSectors(
    const TopoDS_Shape& sector, const TopTools_ListOfShape& left, const TopTools_ListOfShape& right,
    const gp_Ax1& axis, double step, int count,
    const std::function<void(const std::vector<TopoDS_Shape>& of,
                             const std::vector<std::vector<TopoDS_Shape>>& placed)>& made,
    bool seamsSideBySide = true);

// Whether each edge of some faces bounds two of them, running opposite ways
// along them: a shell of such faces is closed and every face looks out of
// the same side. One pass over the edges, where the kernel's check of a
// shell pairs them three times over.
class EdgePairing {
 public:
  // Counts the face's edges; without `opens`, only those a face added with
  // it holds too: a face beside the ones whose edges are in question.
  void Add(const TopoDS_Shape& face, bool opens = true);
  // Each edge bounds two faces and runs opposite ways along them.
  bool PairedOff() const;

 private:
  struct Uses {
    int count = 0, sense = 0;
  };
  NCollection_DataMap<TopoDS_Shape, Uses, TopTools_ShapeMapHasher> uses_;
};

// The solid a shell whose every edge bounds two of its faces closes.
TopoDS_Solid SolidOfShell(TopoDS_Shell& shell);

// A shell gathered face by face, its edges paired off as they come.
class PairedShell {
 public:
  PairedShell();
  void Add(const TopoDS_Shape& face);
  // The solid the faces close; nothing where an edge does not pair off.
  std::optional<TopoDS_Solid> Solid();

 private:
  BRep_Builder builder_;
  TopoDS_Shell shell_;
  EdgePairing pairing_;
};

}  // namespace rovindel::cad
