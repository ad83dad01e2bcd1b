/*
 * Works out the least face width for the worm gear from the stored worm and shows it in a message
 * when the button is clicked.
 */
#include "ui/main/worm_face_width_advice.h"

#include <string>

#include "core/checked_arithmetic.h"
#include "program/program.h"
#include "support/number_format.h"

namespace rovindel {

// With D 2, a 0.125 and b 0.15 the clearance is 0.025, outer 2.05 and inner 1.5. The squares
// differ by 1.9525, whose root is 1.3973, and the width is 1.572.
float MinimumWormGearFaceWidth(double D, double a, double b) {
  const float clearance = static_cast<float>(b - a);
  const double outer = D + 2 * static_cast<double>(clearance);
  const double inner = D - 4 * a;
  // Narrowed before the root is taken; moving the cast can change the last digits.
  const float squares = static_cast<float>(outer * outer - inner * inner);
  return static_cast<float>(1.125 * SquareRoot(squares));
}

void cmdGearFaceWidthInfo_Click(Program& program) {
  const WormDesign& worm = program.design.worm;
  const float width = MinimumWormGearFaceWidth(worm.WormOD, worm.WormAddendum, worm.WormDedendum);
  program.messageBoxes.MsgBox("Recommended minimum gear face width is: " + FormatNumber(width, "##0.000") +
                                  program.design.units.strUnit + "\r" +
                                  "Changing the worm pitch diameter will effect this number.",
                              forms::msgbox::Information);
}

void AttachWormFaceWidthAdvice(Program& program) {
  program.main.cmdGearFaceWidthInfo.Click = [&program] { cmdGearFaceWidthInfo_Click(program); };
}

}  // namespace rovindel
