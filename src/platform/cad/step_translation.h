// Inside the CAD layer only: the kernel's own STEP translator, for what the
// layer's printer (step_writer.h) does not write: a solid holding geometry
// the printer does not know, alone or in an assembly of placed parts. The
// translator's libraries take a third of the kernel's loading, so the
// translator is a module of its own, loaded the first time it is needed.
#pragma once

#include <TopoDS_Shape.hxx>

#include <string>
#include <vector>

namespace rovindel::cad {

// A product of a translated shape and the name it is given.
struct NamedShape {
  TopoDS_Shape shape;
  std::string name;
};

// The text of the AP214 file the translator writes of `shape` (a solid as
// a part, a compound of placed solids as an assembly), each product of
// `names` named by it alone; empty where the translator fails or writes no
// solid. Loads the translator's module, beside the kernel's, the first
// time; fails with a RuntimeError when it cannot be loaded.
std::string TranslatedStep(const TopoDS_Shape& shape, const std::vector<NamedShape>& names);

// The module's file name and its one entry, which does what TranslatedStep
// says into `text`.
inline constexpr const char* kStepModuleName = "librovindel_cad_step.so";
inline constexpr const char* kStepTranslateSymbol = "rovindel_cad_step_translate";
using StepTranslateEntry = void (*)(const TopoDS_Shape& shape, const std::vector<NamedShape>& names,
                                    std::string& text);

}  // namespace rovindel::cad
