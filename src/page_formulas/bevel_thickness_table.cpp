#include "page_formulas/bevel_thickness_table.h"

#include <array>
#include <cmath>

#include "core/angle_functions.h"
#include "core/bevel_thickness_table.h"
#include "core/checked_arithmetic.h"
#include "program/program.h"

namespace rovindel {

double BevelThicknessTable(Program& program, int16_t N1, int16_t N2, double pinionAddendum,
                           double gearAddendum) {
  const BevelDesign& bevel = program.design.bevel;
  // Keeps the gear count the page accepts inside the table's row for this pinion.
  program.main.sbBevel.Min = BevelThicknessFirstGearCount(N1);
  const float factor =
      N1 > kLastTablePinion
          ? BevelThicknessFormulaFactor(bevel.BevelCircularPitch, bevel.BevelPressureAngle,
                                        pinionAddendum, gearAddendum)
          : BevelThicknessFactor(N1, N2);
  return factor * bevel.BevelCircularPitch / kPi;
}

}  // namespace rovindel
