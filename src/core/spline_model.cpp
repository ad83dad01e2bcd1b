#include "core/spline_model.h"

namespace rovindel {

SplineModelLimits ApplySplineModel(SplineData& s, bool minSpaceMaxTooth, double basic) {
  SplineModelLimits limits = SplineModelLimits::kBasic;
  if (s.intSplineClass == 0) {
    s.SplineModelSpaceWidth = basic;
    s.SplineModelToothThickness = basic;
  } else if (minSpaceMaxTooth) {
    s.SplineModelSpaceWidth = s.SplineSpaceWidthActMin;
    s.SplineModelToothThickness = s.SplineToothThicknessActMax;
    limits = SplineModelLimits::kMinSpaceMaxTooth;
  } else {
    s.SplineModelSpaceWidth = s.SplineSpaceWidthActMax;
    s.SplineModelToothThickness = s.SplineToothThicknessActMin;
    limits = SplineModelLimits::kMaxSpaceMinTooth;
  }
  s.SplineToothClearance = s.SplineModelSpaceWidth - s.SplineModelToothThickness;
  return limits;
}

void MarkSplineNotComputed(SplineData& s, std::initializer_list<double SplineData::*> fields) {
  for (double SplineData::*field : fields) s.*field = kSplineNotComputed;
}

}  // namespace rovindel
