// Bodies no feature of the CAD layer makes on purpose, put in place of a
// part's evaluated body until its features change: its solid with one face
// turned the wrong way round, as a sewing gone wrong leaves one, which the
// kernel's check finds faulty; or a shape that holds nothing. A test program
// that includes this needs the kernel's headers.
#pragma once

#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>

#include "platform/cad/document.h"
#include "platform/cad/solid_cache.h"

namespace rovindel::testing {

// The body as the kernel module evaluated it, which the program reaches only
// through the document's cache.
inline TopoDS_Shape& SolidOfBody(const cad::Document& part) {
  cad::HasSolid(part);
  return part.SolidState()->stages.back().body.solid;
}

inline void PutInPlaceOfBody(const cad::Document& part, const TopoDS_Shape& shape) { SolidOfBody(part) = shape; }

inline void TurnAFaceOfTheBody(const cad::Document& part) {
  BRep_Builder builder;
  TopoDS_Shell shell;
  builder.MakeShell(shell);
  bool first = true;
  for (TopExp_Explorer e(SolidOfBody(part), TopAbs_FACE); e.More(); e.Next()) {
    builder.Add(shell, first ? e.Current().Reversed() : e.Current());
    first = false;
  }
  shell.Closed(true);
  TopoDS_Solid solid;
  builder.MakeSolid(solid);
  builder.Add(solid, shell);
  PutInPlaceOfBody(part, solid);
}

inline void EmptyTheBody(const cad::Document& part) {
  TopoDS_Compound nothing;
  BRep_Builder().MakeCompound(nothing);
  PutInPlaceOfBody(part, nothing);
}

}  // namespace rovindel::testing
