// Inside the CAD layer only: a solid's STEP file printed straight from its
// faces, edges and geometry. The kernel's translator first builds a model of
// every entity and then prints it, which cost most of a whole build; this
// printer walks the body once and writes each number exactly.
#pragma once

#include <TopoDS_Shape.hxx>
#include <gp_Trsf.hxx>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace rovindel::cad {

// The whole text of an AP214 file holding the one solid of `shape` as a
// part named `productName`, stamped with `timeStamp`, in millimetres. None
// where the shape holds anything this printer does not know to write (other
// than one solid of one shell, a degenerate edge or one without its curve,
// a face or edge neither forward nor reversed, an offset or Bezier geometry,
// a periodic B-spline, a mirroring placement, a name that is not plain
// printable ASCII): the translator writes those.
std::optional<std::string> DirectStepText(const TopoDS_Shape& shape, const std::string& productName,
                                          const std::string& timeStamp);

// A part of an assembly: its solid where the part has it, and its name.
struct StepPart {
  TopoDS_Shape solid;
  std::string name;
};

// One use of a part in an assembly: which of the parts, and where the
// placement puts it.
struct StepOccurrence {
  std::size_t part = 0;
  gp_Trsf placement;
};

// The whole text of an AP214 file holding the assembly `assemblyName`:
// each part a product of its own, written once, with its solid as
// DirectStepText writes one, and placed once for each occurrence. None
// where DirectStepText would write none of a part, the names included, or
// a placement mirrors.
std::optional<std::string> DirectAssemblyStepText(const std::vector<StepPart>& parts,
                                                  const std::vector<StepOccurrence>& occurrences,
                                                  const std::string& assemblyName, const std::string& timeStamp);

}  // namespace rovindel::cad
