// Reads a STEP file with the kernel's own reader and prints how many solids
// it holds and whether the kernel's checker finds each valid, so that a
// script can check the files `rovindel build` writes without trusting the
// program's writer.
#include <BRepCheck_Analyzer.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <STEPControl_Reader.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Shape.hxx>

#include <iostream>

#include "platform/cad/kernel_leaks.h"

ROVINDEL_KERNEL_LEAK_SUPPRESSIONS

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: step_solids FILE.step\n";
    return 2;
  }
  STEPControl_Reader reader;
  if (reader.ReadFile(argv[1]) != IFSelect_RetDone) {
    std::cerr << "step_solids: " << argv[1] << " is not a STEP file the reader takes\n";
    return 1;
  }
  reader.TransferRoots();
  const TopoDS_Shape shape = reader.OneShape();
  int solids = 0;
  bool valid = !shape.IsNull();
  for (TopExp_Explorer e(shape, TopAbs_SOLID); e.More(); e.Next()) {
    ++solids;
    valid = valid && BRepCheck_Analyzer(e.Current()).IsValid();
  }
  std::cout << solids << (solids == 1 ? " solid, " : " solids, ") << (valid ? "valid" : "not valid") << "\n";
  return 0;
}
