// Reads a STEP file with the kernel's own reader and prints how many solids
// it holds and whether the kernel's checker finds each valid, so that a
// script can check the files `rovindel build` writes without trusting the
// program's writer.
// With `--measure` it prints instead what tells one solid from another: its
// volume and its faces by the kind of surface, one line each; with
// `--compare SAVED` it checks those against a file `--measure` wrote once,
// the volume to a millionth, the faces exactly.
#include <BRepCheck_Analyzer.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <STEPControl_Reader.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shape.hxx>

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/cad/kernel_leaks.h"
#include "platform/cad/step_check/step_measure.h"

ROVINDEL_KERNEL_LEAK_SUPPRESSIONS

namespace {

using rovindel::testing::Measure;

double VolumeOf(const std::string& measured) {
  std::istringstream in(measured);
  std::string word;
  double volume = 0.0;
  in >> word >> volume;
  return volume;
}

std::string FacesOf(const std::string& measured) { return measured.substr(measured.find('\n') + 1); }

}  // namespace

int main(int argc, char** argv) {
  const bool measure = argc == 3 && std::string(argv[2]) == "--measure";
  const bool compare = argc == 4 && std::string(argv[2]) == "--compare";
  if (argc != 2 && !measure && !compare) {
    std::cerr << "usage: step_solids FILE.step [--measure | --compare SAVED]\n";
    return 2;
  }
  STEPControl_Reader reader;
  if (reader.ReadFile(argv[1]) != IFSelect_RetDone) {
    std::cerr << "step_solids: " << argv[1] << " is not a STEP file the reader takes\n";
    return 1;
  }
  reader.TransferRoots();
  const TopoDS_Shape shape = reader.OneShape();
  if (measure || compare) {
    const std::string measured = Measure(shape);
    if (measure) {
      std::cout << measured;
      return 0;
    }
    std::ifstream file(argv[3]);
    const std::string saved((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (!file && saved.empty()) {
      std::cerr << "step_solids: cannot read " << argv[3] << "\n";
      return 1;
    }
    const double was = VolumeOf(saved);
    const double is = VolumeOf(measured);
    if (!(std::abs(is - was) <= 1e-6 * std::abs(was)) || FacesOf(saved) != FacesOf(measured)) {
      std::cout << "differs from " << argv[3] << ":\nsaved:\n" << saved << "now:\n" << measured;
      return 1;
    }
    std::cout << "same\n";
    return 0;
  }
  int solids = 0;
  bool valid = !shape.IsNull();
  for (TopExp_Explorer e(shape, TopAbs_SOLID); e.More(); e.Next()) {
    ++solids;
    valid = valid && BRepCheck_Analyzer(e.Current()).IsValid();
  }
  std::cout << solids << (solids == 1 ? " solid, " : " solids, ") << (valid ? "valid" : "not valid") << "\n";
  return 0;
}
