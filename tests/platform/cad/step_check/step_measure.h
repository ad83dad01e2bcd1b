// What tells one solid read back from a STEP file from another: its volume
// and its faces by the kind of surface.
#pragma once

#include <BRepAdaptor_Surface.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shape.hxx>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>

namespace rovindel::testing {

inline const char* SurfaceName(GeomAbs_SurfaceType type) {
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

// "faces N" and one "KIND N" line a kind of surface, in name order.
inline std::string FacesByKind(const TopoDS_Shape& shape) {
  std::map<std::string, int> kinds;
  int faces = 0;
  for (TopExp_Explorer e(shape, TopAbs_FACE); e.More(); e.Next()) {
    ++faces;
    ++kinds[SurfaceName(BRepAdaptor_Surface(TopoDS::Face(e.Current())).GetType())];
  }
  std::ostringstream out;
  out << "faces " << faces << "\n";
  for (const auto& [kind, count] : kinds) out << kind << " " << count << "\n";
  return out.str();
}

// "volume V" on the first line, then the faces by kind.
inline std::string Measure(const TopoDS_Shape& shape) {
  GProp_GProps props;
  BRepGProp::VolumeProperties(shape, props);
  char volume[64];
  std::snprintf(volume, sizeof volume, "%.9g", props.Mass());
  return std::string("volume ") + volume + "\n" + FacesByKind(shape);
}

}  // namespace rovindel::testing
