#include "platform/cad/surface_projectors.h"

#include <BOPDS_DS.hxx>
#include <BOPDS_Iterator.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <NCollection_BaseAllocator.hxx>
#include <OSD_Parallel.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_MapOfInteger.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>

namespace rovindel::cad {

namespace {

// The context keeps its projectors and its allocator to itself; a class
// derived from it may name them, to hand it projectors built elsewhere.
struct ContextParts : IntTools_Context {
  using IntTools_Context::myAllocator;
  using IntTools_Context::myProjPSMap;
};

// Whether projecting onto the face searches a grid of its surface's points:
// the kernel projects onto the elementary surfaces by formula.
bool SearchesGrid(const TopoDS_Face& face) {
  switch (BRepAdaptor_Surface(face, Standard_False).GetType()) {
    case GeomAbs_Plane:
    case GeomAbs_Cylinder:
    case GeomAbs_Cone:
    case GeomAbs_Sphere:
    case GeomAbs_Torus:
      return false;
    default:
      return true;
  }
}

}  // namespace

std::size_t BuildProjectorsAhead(IntTools_Context& context, const std::vector<TopoDS_Face>& faces) {
  auto& projectors = context.*(&ContextParts::myProjPSMap);
  const Handle(NCollection_BaseAllocator)& allocator = context.*(&ContextParts::myAllocator);
  // The context frees a projector through its allocator, which must then
  // be one that threads may allocate from at once, as the common one is.
  if (allocator != NCollection_BaseAllocator::CommonBaseAllocator()) return 0;
  std::vector<TopoDS_Face> wanted;
  TopTools_MapOfShape seen;
  for (const TopoDS_Face& face : faces)
    if (!projectors.IsBound(face) && seen.Add(face) && SearchesGrid(face)) wanted.push_back(face);
  if (wanted.empty()) return 0;
  // Each is built by a context of its own, as the context would build it,
  // and taken from it: a projector projects each point afresh, whatever it
  // projected before, so one built elsewhere answers as its own would.
  std::vector<GeomAPI_ProjectPointOnSurf*> built(wanted.size(), nullptr);
  OSD_Parallel::For(0, static_cast<int>(wanted.size()), [&](int i) {
    try {
      const TopoDS_Face& face = wanted[i];
      const Handle(IntTools_Context) own = new IntTools_Context(allocator);
      GeomAPI_ProjectPointOnSurf& projector = own->ProjPS(face);
      // The grid is laid out at the first projection.
      double u0, u1, v0, v1;
      own->UVBounds(face, u0, u1, v0, v1);
      projector.Perform(own->SurfaceAdaptor(face).Value((u0 + u1) / 2, (v0 + v1) / 2));
      (own.get()->*(&ContextParts::myProjPSMap)).UnBind(face);
      built[i] = &projector;
    } catch (const Standard_Failure&) {
    }
  });
  std::size_t count = 0;
  for (std::size_t i = 0; i < wanted.size(); ++i)
    if (built[i] != nullptr) {
      projectors.Bind(wanted[i], built[i]);
      ++count;
    }
  return count;
}

void ProjectorsAheadFiller::PerformEF(const Message_ProgressRange& range) {
  if (myIterator != nullptr && myDS != nullptr && !myContext.IsNull()) {
    std::vector<TopoDS_Face> faces;
    TColStd_MapOfInteger seen;
    for (myIterator->Initialize(TopAbs_EDGE, TopAbs_FACE); myIterator->More(); myIterator->Next()) {
      Standard_Integer i, j;
      myIterator->Value(i, j);
      const Standard_Integer face = myDS->ShapeInfo(i).ShapeType() == TopAbs_FACE ? i : j;
      if (seen.Add(face)) faces.push_back(TopoDS::Face(myDS->Shape(face)));
    }
    BuildProjectorsAhead(*myContext, faces);
  }
  BOPAlgo_PaveFiller::PerformEF(range);
}

}  // namespace rovindel::cad
