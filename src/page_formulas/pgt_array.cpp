#include "page_formulas/pgt_array.h"

#include <cmath>

#include "core/angle_functions.h"
#include "core/checked_arithmetic.h"
#include "core/flank_rows.h"
#include "core/involute_array.h"
#include "core/pgt_array.h"
#include "program/program.h"
#include "records/part_kind.h"
#include "support/runtime_error.h"

namespace rovindel {

void CalcFilletArray(Program& program, float P, double D, double Db, double phi, double B, double outerDepth,
                     double innerDepth, double r, double h, bool memberFlag) {
  ReliefFlankSetting setting;
  setting.internalSet = program.design.active.kind == PartKind::kSpurHelical && program.design.spur.Internal == 1;
  setting.internalGear = setting.internalSet && memberFlag;
  setting.unitsPerInch = program.design.units.UnitsPerInch;
  FillReliefFlank(program.design.arrays, setting, P, D, Db, phi, B, outerDepth, innerDepth, r, h);
}

}  // namespace rovindel
