// Inside the CAD layer only: a pipe's sides closed into a solid without
// the kernel's check of which way it faces.
#pragma once

#include <BRepOffsetAPI_MakePipeShell.hxx>
#include <TopoDS_Solid.hxx>

#include <optional>

namespace rovindel::cad {

// The pipe's sides closed into a solid by the planes of its profile's
// rims, each turned to face as the sides do, as the kernel's own closing
// makes them, less its check of which way the closed solid faces, its
// classifier cast through every side, a third of a helical sweep: the
// caller turns the solid outward. The pipe's shape is the solid's shell
// then. Nothing, and the pipe untouched, where its sides close already or
// a rim does not bound one plane.
std::optional<TopoDS_Solid> ClosedPipe(BRepOffsetAPI_MakePipeShell& pipe);

}  // namespace rovindel::cad
