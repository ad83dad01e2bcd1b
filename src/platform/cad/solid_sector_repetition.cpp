// A circular pattern made by repeating one cut sector of a revolved body.
#include <BRepAdaptor_Curve.hxx>
#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeSolid.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Builder.hxx>
#include <Bnd_Box.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <TopExp_Explorer.hxx>
#include <BRep_Tool.hxx>
#include <TopTools_ListIteratorOfListOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopTools_DataMapOfShapeInteger.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <gp_Ax3.hxx>
#include <gp_Lin.hxx>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>

#include "platform/cad/document.h"
#include "platform/cad/sector_ring.h"
#include "platform/cad/solid_evaluation_internal.h"

namespace rovindel::cad::evaluation {

namespace {

// How far past its own sector, in steps, a copy's faces may reach and still
// be taken as reaching into it.
constexpr double kSectorOverlap = 0.01;

}  // namespace

// A whole circular pattern of one cut in a body that was a solid of
// revolution about the pattern's axis before the seed cut it (a sprocket's
// revolved body, a bevel blank with its web): the body is the same in every
// sector of the pattern, so one sector is cut from the body with the seed's
// space in it, turned into each place and the copies sewn along the planes
// where they meet. The costly intersections of the space with the body's
// surfaces (chamfers and tips, a space lofted to a cone's apex) are made
// once instead of once for each copy. A space that winds round the axis
// past its own sector (a spiral bevel's) reaches into its neighbours': the
// sector is then also cut by the few copies that reach into it. This says
// no where the sectors would not be copies of each other, and the boolean
// cuts the copies.
bool Evaluator::RepeatSector(const Feature& f, Body& body, int seed) {
  if (body.solid.IsNull() || body.section) return false;
  const auto at = std::find_if(stages_.begin(), stages_.end(), [&](const Stage& s) { return s.featureId == seed; });
  if (at == stages_.end() || at == stages_.begin() || !at->tool || !at->tool->cut) return false;
  if (!at->body.solid.IsSame(body.solid)) return false;
  const Body& before = std::prev(at)->body;
  if (before.section || before.solid.IsNull() || !before.attached.IsNull()) return false;
  const auto axis = AxisOfEntity(f.Reference("axis"));
  if (!axis) return false;
  const gp_Ax1 ax(ToPoint(axis->origin), ToDir(axis->direction));
  const int count = static_cast<int>(std::lround(f.Parameter("Count")));
  const double step = std::abs(f.Parameter("Spacing"));
  if (count < 3 || std::abs(count * step - 2 * std::numbers::pi) > 1e-9) return false;
  if (!RevolvedAbout(before.solid, ax)) return false;

  // How far round the axis the seed's faces reach: the space it cut lies
  // within them, since the body's own faces are surfaces of revolution.
  const gp_Dir n = ax.Direction();
  const gp_Dir x = std::abs(n.X()) < 0.9 ? n.Crossed(gp::DX()) : n.Crossed(gp::DY());
  const gp_Dir y = n.Crossed(x);
  const gp_Pnt o = ax.Location();
  auto angle = [&](const gp_Pnt& p) { return std::atan2(gp_Vec(o, p).Dot(gp_Vec(y)), gp_Vec(o, p).Dot(gp_Vec(x))); };
  std::optional<double> first;
  double from = 0, to = 0;
  for (ShapeTags::Iterator it(body.faceFeatures); it.More(); it.Next()) {
    if (it.Value() != seed) continue;
    for (TopExp_Explorer e(it.Key(), TopAbs_EDGE); e.More(); e.Next()) {
      const TopoDS_Edge& edge = TopoDS::Edge(e.Current());
      if (BRep_Tool::Degenerated(edge)) continue;
      const BRepAdaptor_Curve c(edge);
      constexpr int kSamples = 64;
      for (int i = 0; i <= kSamples; ++i) {
        const gp_Pnt p = c.Value(c.FirstParameter() + (c.LastParameter() - c.FirstParameter()) * i / kSamples);
        if (gp_Lin(ax).Distance(p) <= kExtentTolerance) return false;
        if (!first) first = angle(p);
        const double d = std::remainder(angle(p) - *first, 2 * std::numbers::pi);
        from = std::min(from, d);
        to = std::max(to, d);
      }
    }
  }
  if (!first || !(to - from < std::numbers::pi)) return false;
  // The copies, counted in steps from the seed, whose faces reach into the
  // seed's sector.
  const int reachInto = static_cast<int>(std::floor((to - from) / (2 * step) + 0.5 + kSectorOverlap));

  // The sector about the space's middle, reaching past the body all round.
  Bnd_Box box;
  BRepBndLib::Add(body.solid, box);
  double x0, y0, z0, x1, y1, z1;
  box.Get(x0, y0, z0, x1, y1, z1);
  const double reach = 2 * gp_Pnt(x0, y0, z0).Distance(gp_Pnt(x1, y1, z1)) + 1;
  const double middle = *first + (from + to) / 2;
  const gp_Ax3 frame(o.Translated(gp_Vec(n) * -reach), n, x);
  auto rim = [&](double a) {
    return gp_Pnt(frame.Location().XYZ() + reach * (std::cos(a) * x.XYZ() + std::sin(a) * y.XYZ()));
  };
  const gp_Pnt centre = frame.Location(), a = rim(middle - step / 2), b = rim(middle + step / 2);
  BRepBuilderAPI_MakeWire outline(BRepBuilderAPI_MakeEdge(centre, a).Edge(),
                                  BRepBuilderAPI_MakeEdge(GC_MakeArcOfCircle(a, rim(middle), b).Value(), a, b).Edge(),
                                  BRepBuilderAPI_MakeEdge(b, centre).Edge());
  if (!outline.IsDone()) return false;
  const TopoDS_Shape wedge =
      BRepPrimAPI_MakePrism(BRepBuilderAPI_MakeFace(outline.Wire(), Standard_True).Face(), gp_Vec(n) * 2 * reach)
          .Shape();

  ShapeTags sectorTags = body.faceFeatures;
  TopTools_ListOfShape arguments, tools;
  arguments.Append(body.solid);
  tools.Append(wedge);
  BRepAlgoAPI_Common common;
  common.SetArguments(arguments);
  common.SetTools(tools);
  common.Build();
  if (!common.IsDone()) return false;
  sectorTags = Carried(common, sectorTags, false, TopAbs_FACE, f.Id());
  // The sector's faces on its cut planes, which the copies' faces meet
  // across.
  TopTools_MapOfShape onPlanes;
  for (TopExp_Explorer e(wedge, TopAbs_FACE); e.More(); e.Next())
    for (TopTools_ListIteratorOfListOfShape m(common.Modified(e.Current())); m.More(); m.Next())
      onPlanes.Add(m.Value());
  TopoDS_Shape cutSector = common.Shape();
  if (reachInto > 0) {
    TopTools_ListOfShape neighbours;
    for (int k = 1; k <= reachInto; ++k)
      for (const int side : {-1, 1}) {
        gp_Trsf t;
        t.SetRotation(ax, side * k * step);
        neighbours.Append(Moved(at->tool->solid, t));
      }
    BRepAlgoAPI_Cut cut;
    TopTools_ListOfShape sectorArgument;
    sectorArgument.Append(cutSector);
    cut.SetArguments(sectorArgument);
    cut.SetTools(neighbours);
    cut.SetUseOBB(Standard_True);
    cut.SetRunParallel(Standard_True);
    cut.Build();
    if (!cut.IsDone()) return false;
    sectorTags = Carried(cut, sectorTags, false, TopAbs_FACE, f.Id());
    TopTools_MapOfShape cutPlanes;
    for (TopTools_MapIteratorOfMapOfShape m(onPlanes); m.More(); m.Next()) {
      if (!cut.IsDeleted(m.Key()) && cut.Modified(m.Key()).IsEmpty()) cutPlanes.Add(m.Key());
      for (TopTools_ListIteratorOfListOfShape d(cut.Modified(m.Key())); d.More(); d.Next()) cutPlanes.Add(d.Value());
    }
    onPlanes = cutPlanes;
    cutSector = cut.Shape();
  }
  TopoDS_Compound sector;
  BRep_Builder builder;
  builder.MakeCompound(sector);
  for (TopExp_Explorer e(cutSector, TopAbs_FACE); e.More(); e.Next())
    if (!onPlanes.Contains(e.Current())) builder.Add(sector, e.Current());
  if (onPlanes.IsEmpty()) return false;

  // Each copy turned into its place, its faces taking the first sector's
  // features, the seed's now the pattern's, and joined to the next along
  // the plane they share.
  TopTools_ListOfShape left, right;
  for (TopTools_MapIteratorOfMapOfShape m(onPlanes); m.More(); m.Next()) {
    const double lower = middle - step / 2;
    for (TopExp_Explorer v(m.Key(), TopAbs_VERTEX); v.More(); v.Next()) {
      const gp_Pnt p = BRep_Tool::Pnt(TopoDS::Vertex(v.Current()));
      if (gp_Lin(ax).Distance(p) <= kExtentTolerance) continue;
      (std::abs(std::remainder(angle(p) - lower, 2 * std::numbers::pi)) < step / 2 ? left : right).Append(m.Key());
      break;
    }
  }
  // The last place holds shapes of the first, which its check must see,
  // only in its faces that touch the right plane: the rest of it repeats
  // the first place's shapes turned.
  TopTools_MapOfShape onRight;
  for (TopTools_ListIteratorOfListOfShape r(right); r.More(); r.Next())
    for (TopExp_Explorer v(r.Value(), TopAbs_VERTEX); v.More(); v.Next()) onRight.Add(v.Current());
  auto touchesRight = [&](const TopoDS_Shape& face) {
    for (TopExp_Explorer v(face, TopAbs_VERTEX); v.More(); v.Next())
      if (onRight.Contains(v.Current())) return true;
    return false;
  };
  ShapeTags ringTags;
  auto places = std::make_shared<RingOfPlaces>();
  TopoDS_Compound distinctPlaces;
  builder.MakeCompound(distinctPlaces);
  // Each face's box is its sector face's turned into its place.
  TopTools_DataMapOfShapeInteger boxOf;
  std::vector<Bnd_Box> sectorBoxes;
  const std::optional<TopoDS_Shell> ring =
      RingOfSectors(sector, left, right, ax, step, count, [&](const TopoDS_Shape& face, const TopoDS_Shape& of, int place) {
        const int* tag = sectorTags.Seek(of);
        ringTags.Bind(face, tag == nullptr || (place > 0 && *tag == seed) ? f.Id() : *tag);
        if (place == 0 || (place == count - 1 && touchesRight(of))) builder.Add(distinctPlaces, face);
        if (!boxOf.IsBound(of)) {
          boxOf.Bind(of, static_cast<int>(sectorBoxes.size()));
          sectorBoxes.push_back(LooseBox(of));
        }
        gp_Trsf turn;
        turn.SetRotation(ax, place * step);
        places->faces.emplace_back(face, sectorBoxes[boxOf.Find(of)].Transformed(turn));
      });
  if (ring) {
    BRepBuilderAPI_MakeSolid solid(*ring);
    if (solid.IsDone()) {
      body.faceFeatures = ringTags;
      body.solid = solid.Solid();
      body.repeated = RepeatedSector{sector, ax, Placements(f), body.solid};
      // The seed's tool reaches no nearer the axis than its box, nor do its
      // copies, turned about it: the ring is the body it was cut from
      // inside that.
      Bnd_Box seedBox = LooseBox(at->tool->solid);
      places->solid = body.solid;
      places->checked = distinctPlaces;
      places->axis = ax;
      places->core = before.solid;
      places->clear = RadialSpanOf(seedBox, gp_Ax3(o, n, gp_Dir(std::cos(middle) * gp_Vec(x) + std::sin(middle) * gp_Vec(y)))).nearest;
      body.ring = std::move(places);
      return true;
    }
  }

  // Where the planes' edges do not pair off, the copies are sewn. Each
  // copy gets geometry of its own: copies sharing one face under another
  // placement share its mesh, and the mesh tore where their edges were
  // divided apart.
  BRepBuilderAPI_Sewing sewing(1e-4, Standard_True, Standard_False, Standard_False);
  ShapeTags made;
  auto add = [&](const TopoDS_Shape& face, int tag) {
    made.Bind(face, tag);
    sewing.Add(face);
  };
  for (TopExp_Explorer e(sector, TopAbs_FACE); e.More(); e.Next()) {
    const int* tag = sectorTags.Seek(e.Current());
    add(e.Current(), tag != nullptr ? *tag : f.Id());
  }
  for (const gp_Trsf& t : Placements(f)) {
    BRepBuilderAPI_Transform move(sector, t, Standard_True);
    for (TopExp_Explorer e(sector, TopAbs_FACE); e.More(); e.Next()) {
      const int* tag = sectorTags.Seek(e.Current());
      for (TopTools_ListIteratorOfListOfShape m(move.Modified(e.Current())); m.More(); m.Next())
        add(m.Value(), tag == nullptr || *tag == seed ? f.Id() : *tag);
    }
  }
  sewing.Perform();
  if (sewing.NbFreeEdges() != 0 || sewing.NbMultipleEdges() != 0) return false;
  TopExp_Explorer shell(sewing.SewedShape(), TopAbs_SHELL);
  if (!shell.More()) return false;
  const TopoDS_Shell sewn = TopoDS::Shell(shell.Current());
  shell.Next();
  if (shell.More()) return false;
  BRepBuilderAPI_MakeSolid solid(sewn);
  if (!solid.IsDone()) return false;
  body.faceFeatures.Clear();
  for (ShapeTags::Iterator it(made); it.More(); it.Next())
    body.faceFeatures.Bind(sewing.IsModified(it.Key()) ? sewing.Modified(it.Key()) : it.Key(), it.Value());
  // The sector's faces looked out of it: the solid looks out where its
  // image of one of them lies on the same surface the same way round. A
  // volume or a classifier over every face would cost as much again as
  // the copies.
  TopoDS_Shape sewnSolid = solid.Solid();
  const TopoDS_Face probe = TopoDS::Face(TopExp_Explorer(sector, TopAbs_FACE).Current());
  const TopoDS_Shape image = sewing.IsModified(probe) ? sewing.Modified(probe) : probe;
  std::optional<bool> same;
  for (TopExp_Explorer e(sewnSolid, TopAbs_FACE); e.More() && !same; e.Next()) {
    if (!e.Current().IsSame(image)) continue;
    TopLoc_Location probeAt, imageAt;
    if (BRep_Tool::Surface(probe, probeAt) != BRep_Tool::Surface(TopoDS::Face(e.Current()), imageAt) ||
        !probeAt.IsEqual(imageAt))
      break;
    same = e.Current().Orientation() == probe.Orientation();
  }
  if (!same) sewnSolid = Outward(sewnSolid);
  else if (!*same) sewnSolid.Reverse();
  body.solid = sewnSolid;
  body.repeated = RepeatedSector{sector, ax, Placements(f), sewnSolid};
  return true;
}

}  // namespace rovindel::cad::evaluation
