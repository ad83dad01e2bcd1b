#include <BRepClass3d_SolidClassifier.hxx>
#include <gp_Pnt.hxx>

#include "platform/cad/solid.h"
#include "platform/cad/solid_cache.h"

namespace rovindel::cad {

namespace {
// Points this near a face count as on it (millimetres), far finer than any
// feature of a part.
constexpr double kOnFace = 1e-7;
}  // namespace

std::vector<bool> InsideBody(const Document& document, const std::vector<Vec3>& points) {
  std::vector<bool> inside(points.size(), false);
  const TopoDS_Shape shape = EvaluatedSolid(document);
  if (shape.IsNull()) return inside;
  BRepClass3d_SolidClassifier classifier(shape);
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec3& p = points[i];
    classifier.Perform(gp_Pnt(p.x * kMillimetresPerMetre, p.y * kMillimetresPerMetre, p.z * kMillimetresPerMetre),
                       kOnFace);
    inside[i] = classifier.State() != TopAbs_OUT;
  }
  return inside;
}

}  // namespace rovindel::cad
