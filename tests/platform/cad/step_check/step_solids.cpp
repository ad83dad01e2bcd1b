// Reads a STEP file with the kernel's own reader and prints how many solids
// it holds and whether the kernel's checker finds each valid, so that a
// script can check the files `rovindel build` writes without trusting the
// program's writer.
// With `--measure` it prints instead what tells one solid from another: its
// volume and its faces by the kind of surface, one line each; with
// `--compare SAVED` it checks those against a file `--measure` wrote once,
// the volume to a millionth, the faces exactly.
#include <BRepAdaptor_Surface.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <STEPControl_Reader.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shape.hxx>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "platform/cad/kernel_leaks.h"

ROVINDEL_KERNEL_LEAK_SUPPRESSIONS

namespace {

const char* SurfaceName(GeomAbs_SurfaceType type) {
  switch (type) {
    case GeomAbs_Plane: return "plane";
    case GeomAbs_Cylinder: return "cylinder";
    case GeomAbs_Cone: return "cone";
    case GeomAbs_Sphere: return "sphere";
    case GeomAbs_Torus: return "torus";
    case GeomAbs_BezierSurface: return "bezier";
    case GeomAbs_BSplineSurface: return "bspline";
    case GeomAbs_SurfaceOfRevolution: return "revolution";
    case GeomAbs_SurfaceOfExtrusion: return "extrusion";
    case GeomAbs_OffsetSurface: return "offset";
    default: return "other";
  }
}

// "volume V" on the first line, then "faces N" and one "KIND N" line a kind
// of surface, in name order.
std::string Measure(const TopoDS_Shape& shape) {
  GProp_GProps props;
  BRepGProp::VolumeProperties(shape, props);
  std::map<std::string, int> kinds;
  int faces = 0;
  for (TopExp_Explorer e(shape, TopAbs_FACE); e.More(); e.Next()) {
    ++faces;
    ++kinds[SurfaceName(BRepAdaptor_Surface(TopoDS::Face(e.Current())).GetType())];
  }
  char volume[64];
  std::snprintf(volume, sizeof volume, "%.9g", props.Mass());
  std::ostringstream out;
  out << "volume " << volume << "\nfaces " << faces << "\n";
  for (const auto& [kind, count] : kinds) out << kind << " " << count << "\n";
  return out.str();
}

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
