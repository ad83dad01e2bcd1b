// A cut of a solid by its tools made from the split of their faces alone.
#include "platform/cad/solid_sector_cut.h"

#include "platform/cad/faces_split.h"

#include <BOPAlgo_Builder.hxx>
#include <BOPAlgo_ShellSplitter.hxx>
#include <BOPDS_DS.hxx>
#include <BOPDS_Interf.hxx>
#include <BOPDS_VectorOfInterfFF.hxx>
#include <BOPTools_AlgoTools.hxx>
#include <BOPTools_AlgoTools3D.hxx>
#include <BRepBndLib.hxx>
#include <BRepClass3d_SolidClassifier.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Curve2d.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <IntTools_Context.hxx>
#include <NCollection_DataMap.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_DataMapIteratorOfDataMapOfShapeShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_ListIteratorOfListOfShape.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <gp_Pnt2d.hxx>

#include <cmath>
#include <numbers>
#include <numeric>
#include <utility>
#include <optional>
#include <vector>


namespace rovindel::cad {

namespace {

// How much a box is grown past the shape it bounds (mm), and how near a
// point must lie to a solid's boundary to be on it (mm), as for a cut near
// a ring's axis.
constexpr double kBoxMargin = 1e-3;
constexpr double kOnBoundary = 1e-7;

struct SplitPiece {
  TopoDS_Face face;  // turned the way the face it is of was in its shape
  TopoDS_Shape of;
  std::size_t shape;  // 0 the solid, then the tools
  // Where a tool's face coincides with the solid's over the piece: that
  // tool, and the piece turned the way the tool's face is.
  std::optional<std::size_t> tool;
  TopoDS_Face asTool;
  bool Of(std::size_t s) const { return shape == s || tool == s; }
};

// Runs of one shape's pieces joined along edges that lie on no piece of
// another shape, the target: the boundary crosses the target's only where it
// meets the target's faces, so every piece of a run lies on the same side of
// it.
class PieceRuns {
 public:
  explicit PieceRuns(std::size_t count) : first_(count) { std::iota(first_.begin(), first_.end(), std::size_t{0}); }
  std::size_t Of(std::size_t i) {
    while (first_[i] != i) i = first_[i] = first_[first_[i]];
    return i;
  }
  void Join(std::size_t a, std::size_t b) { first_[Of(a)] = Of(b); }

 private:
  std::vector<std::size_t> first_;
};

// The edge as `face` holds it; nothing where the face holds it twice (a
// seam) or not at all.
std::optional<TopoDS_Edge> EdgeIn(const TopoDS_Face& face, const TopoDS_Shape& edge) {
  std::optional<TopoDS_Edge> in;
  for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next())
    if (e.Current().IsSame(edge)) {
      if (in) return std::nullopt;
      in = TopoDS::Edge(e.Current());
    }
  return in;
}

// At the point of `edge` at parameter `t`: the direction into `face` square
// to the edge, and the face's normal out of the solid it bounds. A face
// lies to the left of its edges seen from that side, so into it is the
// normal crossed with the edge's way along it.
struct Across {
  gp_Vec into, out;
};
std::optional<Across> AcrossAt(const TopoDS_Face& face, const TopoDS_Shape& edge, double t) {
  const std::optional<TopoDS_Edge> in = EdgeIn(face, edge);
  if (!in) return std::nullopt;
  gp_Pnt p;
  gp_Vec along;
  BRepAdaptor_Curve(*in).D1(t, p, along);
  const BRepAdaptor_Curve2d onFace(*in, face);
  const gp_Pnt2d uv = onFace.Value(t);
  gp_Vec du, dv;
  BRepAdaptor_Surface(face).D1(uv.X(), uv.Y(), p, du, dv);
  gp_Vec out = du.Crossed(dv);
  if (out.Magnitude() < gp::Resolution() || along.Magnitude() < gp::Resolution()) return std::nullopt;
  out.Normalize();
  along.Normalize();
  if (face.Orientation() == TopAbs_REVERSED) out.Reverse();
  if (in->Orientation() == TopAbs_REVERSED) along.Reverse();
  return Across{out.Crossed(along), out};
}

// Whether `face` runs from `edge` into the solid that `first` and `second`
// bound there, all three holding the edge: the solid lies between the two
// directions into them, on the side away from the first's normal. Nothing
// where the face runs too near along either.
std::optional<bool> InsideAt(const TopoDS_Face& face, const TopoDS_Edge& edge, const TopoDS_Face& first,
                             const TopoDS_Face& second) {
  constexpr double kAlong = 1e-4;
  double t0, t1;
  BRep_Tool::Range(edge, t0, t1);
  const double t = (t0 + t1) / 2;
  const std::optional<Across> a = AcrossAt(first, edge, t), b = AcrossAt(second, edge, t), f = AcrossAt(face, edge, t);
  if (!a || !b || !f) return std::nullopt;
  const gp_Vec inward = -a->out;
  auto turn = [&](const gp_Vec& v) {
    const double angle = std::atan2(v.Dot(inward), v.Dot(a->into));
    return angle < 0 ? angle + 2 * std::numbers::pi : angle;
  };
  const double end = turn(b->into), at = turn(f->into);
  // The second face must close the solid from the other side: its normal
  // points on past it.
  if (!(end > kAlong && end < 2 * std::numbers::pi - kAlong)) return std::nullopt;
  if (at < kAlong || std::abs(at - end) < kAlong || at > 2 * std::numbers::pi - kAlong) return std::nullopt;
  return at < end;
}

// The one solid of the cut's solid and of each tool, the cut's first;
// nothing where any is not one solid.
std::optional<std::vector<TopoDS_Solid>> OneSolidEach(const TopoDS_Shape& solid, const TopTools_ListOfShape& tools) {
  std::vector<TopoDS_Solid> shapes;
  TopTools_ListOfShape all;
  all.Append(solid);
  for (TopTools_ListIteratorOfListOfShape t(tools); t.More(); t.Next()) all.Append(t.Value());
  for (TopTools_ListIteratorOfListOfShape s(all); s.More(); s.Next()) {
    TopExp_Explorer only(s.Value(), TopAbs_SOLID);
    if (!only.More()) return std::nullopt;
    shapes.push_back(TopoDS::Solid(only.Current()));
    if (only.Next(), only.More()) return std::nullopt;
  }
  return shapes;
}

// Faces that coincide over some of their area share a piece. Where two
// tools' faces do, which of them the boolean would keep is left to it,
// before the faces are split for nothing.
bool ToolsCoincide(const BOPDS_PDS& ds) {
  BOPDS_VectorOfInterfFF& pairs = ds->InterfFF();
  for (int k = 0; k < pairs.Length(); ++k) {
    int a = 0, b = 0;
    pairs(k).Indices(a, b);
    if (pairs(k).TangentFaces() && ds->Rank(a) != 0 && ds->Rank(b) != 0) return true;
  }
  return false;
}

// Every piece of every shape's faces, each once, in the solid's place
// where a tool's face shares it: the split gives one piece for the parts
// of two faces that coincide, made on either's surface, so which way it
// faces as a piece of each is measured. Nothing where a piece is shared
// otherwise than by the solid's face and one tool's.
std::optional<std::vector<SplitPiece>> PiecesOfShapes(const std::vector<TopoDS_Solid>& shapes, FacesSplit& split) {
  const Handle(IntTools_Context) context = split.Context();
  TopTools_MapOfShape shared;
  for (TopTools_DataMapIteratorOfDataMapOfShapeShape sd(split.ShapesSD()); sd.More(); sd.Next())
    shared.Add(sd.Value());
  std::vector<SplitPiece> pieces;
  NCollection_DataMap<TopoDS_Shape, std::size_t, TopTools_ShapeMapHasher> pieceAt;
  for (std::size_t s = 0; s < shapes.size(); ++s)
    for (TopExp_Explorer e(shapes[s], TopAbs_FACE); e.More(); e.Next()) {
      const TopTools_ListOfShape* images = split.Images().Seek(e.Current());
      std::vector<TopoDS_Shape> of;
      if (images == nullptr) of.push_back(e.Current());
      else
        for (TopTools_ListIteratorOfListOfShape i(*images); i.More(); i.Next()) {
          TopoDS_Shape piece = i.Value().Oriented(e.Current().Orientation());
          if (shared.Contains(piece)) {
            Standard_Integer error = 0;
            if (BOPTools_AlgoTools::IsSplitToReverse(piece, e.Current(), context, &error)) piece.Reverse();
            if (error != 0) return std::nullopt;
          }
          of.push_back(piece);
        }
      for (const TopoDS_Shape& piece : of) {
        if (const std::size_t* at = pieceAt.Seek(piece)) {
          SplitPiece& first = pieces[*at];
          if (first.shape != 0 || s == 0 || first.tool || !shared.Contains(piece)) return std::nullopt;
          first.tool = s;
          first.asTool = TopoDS::Face(piece);
          continue;
        }
        pieceAt.Bind(piece, pieces.size());
        pieces.push_back({TopoDS::Face(piece), e.Current(), s, std::nullopt, {}});
      }
    }
  for (const SplitPiece& piece : pieces)
    if (shared.Contains(piece.face) && !piece.tool) return std::nullopt;
  return pieces;
}

// Where each piece lies against each other shape, told for a run of pieces
// at once when first asked: at an edge of the run on the target, from the
// faces there (the kernel's test of the angles between them), and else by a
// point of one piece, which the target's box shows outside or a classifier
// places.
class PieceSides {
 public:
  PieceSides(const std::vector<SplitPiece>& pieces, const std::vector<TopoDS_Solid>& shapes,
             const Handle(IntTools_Context)& context)
      : pieces_(pieces),
        shapes_(shapes),
        context_(context),
        runs_(shapes.size() * shapes.size()),
        insideRun_(shapes.size() * shapes.size()),
        boxes_(shapes.size()) {
    for (std::size_t p = 0; p < pieces.size(); ++p)
      for (TopExp_Explorer e(pieces[p].face, TopAbs_EDGE); e.More(); e.Next()) {
        if (std::vector<std::size_t>* at = along_.ChangeSeek(e.Current())) at->push_back(p);
        else along_.Bind(e.Current(), {p});
      }
  }

  // Whether the piece lies inside the target shape; nothing where that is
  // not told.
  std::optional<bool> Inside(std::size_t p, std::size_t target) {
    PieceRuns& r = RunsOf(pieces_[p].shape, target);
    const std::size_t run = r.Of(p);
    std::optional<bool>& known = insideRun_[pieces_[p].shape * shapes_.size() + target][run];
    if (known) return known;
    std::vector<std::size_t> of;
    for (std::size_t q = 0; q < pieces_.size(); ++q)
      if (pieces_[q].shape == pieces_[p].shape && r.Of(q) == run) of.push_back(q);
    bool meets = false;
    for (const std::size_t q : of)
      if ((known = SideAt(q, target, meets))) return known;
    // A run that meets the target nowhere is a whole boundary of its shape
    // lying on one side of the target's, outside it where any corner of it
    // lies outside the target's box.
    if (!meets && OutsideBox(of, target)) return known = false;
    gp_Pnt point;
    gp_Pnt2d uv;
    if (BOPTools_AlgoTools3D::PointInFace(pieces_[p].face, point, uv, context_) != 0) return std::nullopt;
    BRepClass3d_SolidClassifier& classifier = context_->SolidClassifier(shapes_[target]);
    classifier.Perform(point, kOnBoundary);
    if (classifier.State() != TopAbs_IN && classifier.State() != TopAbs_OUT) return std::nullopt;
    return known = classifier.State() == TopAbs_IN;
  }

 private:
  using PiecesAlong = NCollection_DataMap<TopoDS_Shape, std::vector<std::size_t>, TopTools_ShapeMapHasher>;

  bool Holds(const std::vector<std::size_t>& at, std::size_t shape) const {
    return std::any_of(at.begin(), at.end(), [&](std::size_t p) { return pieces_[p].Of(shape); });
  }

  PieceRuns& RunsOf(std::size_t shape, std::size_t target) {
    std::optional<PieceRuns>& r = runs_[shape * shapes_.size() + target];
    if (r) return *r;
    r.emplace(pieces_.size());
    for (PiecesAlong::Iterator e(along_); e.More(); e.Next()) {
      const std::vector<std::size_t>& at = e.Value();
      if (Holds(at, target)) continue;
      std::optional<std::size_t> joined;
      for (const std::size_t p : at) {
        if (!pieces_[p].Of(shape)) continue;
        if (joined) r->Join(p, *joined);
        joined = p;
      }
    }
    insideRun_[shape * shapes_.size() + target].assign(pieces_.size(), std::nullopt);
    return *r;
  }

  // The side of the target a piece lies on, told at one of its edges on the
  // target; `meets` is set where it has any.
  std::optional<bool> SideAt(std::size_t p, std::size_t target, bool& meets) const {
    for (TopExp_Explorer e(pieces_[p].face, TopAbs_EDGE); e.More(); e.Next()) {
      const TopoDS_Edge& edge = TopoDS::Edge(e.Current());
      std::vector<std::size_t> faces;
      bool beside = false;
      for (const std::size_t q : along_.Find(edge)) {
        if (pieces_[q].Of(target)) faces.push_back(q);
        beside = beside || pieces_[q].tool;
      }
      if (faces.empty()) continue;
      meets = true;
      // Beside a piece two faces share, a face may run on along the other's
      // surface, where the angles between them tell nothing.
      if (beside || faces.size() != 2 || BRep_Tool::Degenerated(edge) || BRep_Tool::IsClosed(edge, pieces_[p].face))
        continue;
      const TopoDS_Face &first = pieces_[faces[0]].face, &second = pieces_[faces[1]].face;
      if (const std::optional<bool> in = InsideAt(pieces_[p].face, edge, first, second)) return in;
      // The kernel's test projects onto each face, building a grid of each
      // B-spline face to start from: a few milliseconds a face.
      const int in = BOPTools_AlgoTools::IsInternalFace(pieces_[p].face, edge, first, second, context_);
      if (in == 0 || in == 1) return in == 1;
    }
    return std::nullopt;
  }

  bool OutsideBox(const std::vector<std::size_t>& of, std::size_t target) {
    if (boxes_[target].IsVoid()) {
      BRepBndLib::Add(shapes_[target], boxes_[target], Standard_False);
      boxes_[target].Enlarge(kBoxMargin);
    }
    for (const std::size_t q : of)
      for (TopExp_Explorer v(pieces_[q].face, TopAbs_VERTEX); v.More(); v.Next())
        if (boxes_[target].IsOut(BRep_Tool::Pnt(TopoDS::Vertex(v.Current())))) return true;
    return false;
  }

  const std::vector<SplitPiece>& pieces_;
  const std::vector<TopoDS_Solid>& shapes_;
  Handle(IntTools_Context) context_;
  PiecesAlong along_;
  std::vector<std::optional<PieceRuns>> runs_;
  std::vector<std::vector<std::optional<bool>>> insideRun_;
  std::vector<Bnd_Box> boxes_;
};

// The solid's pieces outside every tool; each tool's inside the solid and
// outside every other tool, turned to face out of what is left. A piece the
// solid shares with a tool is the solid's face where the tool lies on its
// other side, only touching it, and gone where the tool takes the material
// behind it; it is kept outside every other tool. `toolInside` is set where
// any tool's piece lies inside the solid. Nothing where a side is not told.
std::optional<std::vector<CutPiece>> PiecesKept(const std::vector<SplitPiece>& pieces, std::size_t shapes,
                                                PieceSides& sides, bool& toolInside) {
  std::vector<CutPiece> kept;
  for (std::size_t p = 0; p < pieces.size(); ++p) {
    const std::size_t shape = pieces[p].shape;
    bool keep = !pieces[p].tool || pieces[p].asTool.Orientation() != pieces[p].face.Orientation();
    for (std::size_t target = 0; target < shapes && keep; ++target) {
      if (pieces[p].Of(target)) continue;
      const std::optional<bool> in = sides.Inside(p, target);
      if (!in) return std::nullopt;
      keep = *in == (target == 0);
      toolInside = toolInside || (target == 0 && *in);
    }
    if (keep) kept.push_back({shape == 0 ? TopoDS_Shape(pieces[p].face) : pieces[p].face.Reversed(), pieces[p].of});
  }
  return kept;
}

// Whether every edge of the pieces is held by two of them, once each way.
bool EdgesPairedOff(const std::vector<CutPiece>& pieces) {
  NCollection_DataMap<TopoDS_Shape, std::pair<int, int>, TopTools_ShapeMapHasher> uses;
  for (const CutPiece& piece : pieces)
    for (TopExp_Explorer e(piece.face, TopAbs_EDGE); e.More(); e.Next()) {
      if (BRep_Tool::Degenerated(TopoDS::Edge(e.Current()))) continue;
      const int sense = e.Current().Orientation() == TopAbs_FORWARD ? 1 : e.Current().Orientation() == TopAbs_REVERSED ? -1 : 0;
      if (std::pair<int, int>* use = uses.ChangeSeek(e.Current())) *use = {use->first + 1, use->second + sense};
      else uses.Bind(e.Current(), {1, sense});
    }
  for (NCollection_DataMap<TopoDS_Shape, std::pair<int, int>, TopTools_ShapeMapHasher>::Iterator u(uses); u.More();
       u.Next())
    if (u.Value() != std::pair{2, 0}) return false;
  return true;
}

// The one shell the pieces close. The kernel's boolean gathers a solid's
// faces into shells by walking from face to face across their edges, and
// its result holds them in the order that walk meets them when started
// from the solid's pieces in the solid's order: the same walk gives the
// same shell, so the part's faces, and its STEP file, are the ones the
// boolean gave. Where no tool reaches inside the solid, only touching it,
// the boolean keeps the solid's shell with each face's pieces in its place.
// Nothing where the pieces do not close one shell.
std::optional<TopoDS_Shell> ShellOfPieces(const std::vector<CutPiece>& pieces, bool toolInside) {
  if (pieces.empty() || !EdgesPairedOff(pieces)) return std::nullopt;
  BOPAlgo_ShellSplitter walk;
  for (const CutPiece& piece : pieces) walk.AddStartElement(piece.face);
  walk.Perform();
  if (walk.HasErrors() || walk.Shells().Extent() != 1) return std::nullopt;
  TopoDS_Shell shell = TopoDS::Shell(walk.Shells().First());
  std::size_t walked = 0;
  for (TopoDS_Iterator f(shell); f.More(); f.Next()) ++walked;
  if (walked != pieces.size()) return std::nullopt;
  if (!toolInside) {
    BRep_Builder builder;
    builder.MakeShell(shell);
    for (const CutPiece& piece : pieces) builder.Add(shell, piece.face);
  }
  shell.Closed(Standard_True);
  return shell;
}

// The tolerances the boolean's last step gives its result, over the same
// faces.
void CorrectTolerancesAsTheBooleanDoes(BOPAlgo_PaveFiller& filler, const TopoDS_Solid& solid) {
  const BOPDS_PDS ds = filler.PDS();
  TopTools_IndexedMapOfShape untouched;
  if (filler.NonDestructive()) {
    for (int i = 0; i < ds->NbSourceShapes(); ++i) {
      const TopAbs_ShapeEnum type = ds->ShapeInfo(i).ShapeType();
      if (type == TopAbs_VERTEX || type == TopAbs_EDGE || type == TopAbs_FACE) untouched.Add(ds->Shape(i));
    }
  }
  BOPTools_AlgoTools::CorrectTolerances(solid, untouched, 0.05, Standard_True);
  BOPTools_AlgoTools::CorrectShapeTolerances(solid, untouched, Standard_True);
}

}  // namespace

std::optional<CutFaces> CutBySplitFaces(BOPAlgo_PaveFiller& filler, const TopoDS_Shape& solid,
                                        const TopTools_ListOfShape& tools) {
  const std::optional<std::vector<TopoDS_Solid>> shapes = OneSolidEach(solid, tools);
  if (!shapes || ToolsCoincide(filler.PDS())) return std::nullopt;
  // The boolean goes on to build the solids of the pieces, and then the
  // solid the cut leaves from those, classifying each shell it makes against
  // a solid of every B-spline face only to learn whether it is a hole, which
  // cost a spiral bevel pinion's sector cut more than splitting its faces.
  // The tolerances are given once the pieces kept are known.
  FacesSplit split(false);
  split.SetArguments(filler.Arguments());
  split.SetRunParallel(Standard_True);
  split.PerformWithFiller(filler);
  if (split.HasErrors()) return std::nullopt;
  const std::optional<std::vector<SplitPiece>> pieces = PiecesOfShapes(*shapes, split);
  if (!pieces) return std::nullopt;
  PieceSides sides(*pieces, *shapes, split.Context());
  bool toolInside = false;
  std::optional<std::vector<CutPiece>> kept = PiecesKept(*pieces, shapes->size(), sides, toolInside);
  if (!kept) return std::nullopt;
  const std::optional<TopoDS_Shell> shell = ShellOfPieces(*kept, toolInside);
  if (!shell) return std::nullopt;
  CutFaces cut;
  cut.pieces = std::move(*kept);
  BRep_Builder builder;
  builder.MakeSolid(cut.solid);
  builder.Add(cut.solid, *shell);
  CorrectTolerancesAsTheBooleanDoes(filler, cut.solid);
  return cut;
}

}  // namespace rovindel::cad
