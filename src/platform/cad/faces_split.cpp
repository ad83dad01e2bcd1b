// The kernel's general fuse up to the split faces, with the tolerances its
// last step gives them.
#include "platform/cad/faces_split.h"

#include <BOPAlgo_PaveFiller.hxx>
#include <BOPDS_DS.hxx>
#include <BOPTools_AlgoTools.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_ListIteratorOfListOfShape.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS_Compound.hxx>

namespace rovindel::cad {

void FacesSplit::PerformInternal1(const BOPAlgo_PaveFiller& filler, const Message_ProgressRange&) {
  myPaveFiller = const_cast<BOPAlgo_PaveFiller*>(&filler);
  myDS = myPaveFiller->PDS();
  myContext = myPaveFiller->Context();
  myFuzzyValue = myPaveFiller->FuzzyValue();
  myNonDestructive = myPaveFiller->NonDestructive();
  CheckData();
  if (HasErrors()) return;
  Prepare();
  FillImagesVertices(Message_ProgressRange());
  if (HasErrors()) return;
  FillImagesEdges(Message_ProgressRange());
  if (HasErrors()) return;
  FillImagesContainers(TopAbs_WIRE, Message_ProgressRange());
  if (HasErrors()) return;
  FillImagesFaces(Message_ProgressRange());
  if (HasErrors() || !withTolerances_) return;
  // The fuse's last step widens tolerances over its whole result, which
  // holds the pieces of every argument's faces and each face left whole: a
  // piece's edges are measured against every face holding them, so the
  // pieces a cut drops count as much as those it keeps.
  TopoDS_Compound faces;
  BRep_Builder builder;
  builder.MakeCompound(faces);
  TopTools_MapOfShape added;
  for (TopTools_ListIteratorOfListOfShape a(myArguments); a.More(); a.Next())
    for (TopExp_Explorer e(a.Value(), TopAbs_FACE); e.More(); e.Next()) {
      const TopTools_ListOfShape* images = myImages.Seek(e.Current());
      if (images == nullptr) {
        if (added.Add(e.Current())) builder.Add(faces, e.Current());
        continue;
      }
      for (TopTools_ListIteratorOfListOfShape i(*images); i.More(); i.Next())
        if (added.Add(i.Value())) builder.Add(faces, i.Value());
    }
  TopTools_IndexedMapOfShape untouched;
  if (myNonDestructive)
    for (int i = 0; i < myDS->NbSourceShapes(); ++i) {
      const TopAbs_ShapeEnum type = myDS->ShapeInfo(i).ShapeType();
      if (type == TopAbs_VERTEX || type == TopAbs_EDGE || type == TopAbs_FACE) untouched.Add(myDS->Shape(i));
    }
  BOPTools_AlgoTools::CorrectTolerances(faces, untouched, 0.05, myRunParallel);
  BOPTools_AlgoTools::CorrectShapeTolerances(faces, untouched, myRunParallel);
}

}  // namespace rovindel::cad
