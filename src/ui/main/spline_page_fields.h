// The spline page's non-standard pressure angle and the internal spline's
// space width. The other spline inputs have their own handlers.
#pragma once

namespace rovindel {

class Program;

// 10 to 45 degrees recomputes the spline; nothing while the field is locked,
// which it is for every standard pressure angle.
void txtNonStandardPA_LostFocus(Program& program);
// The space width is only refreshed: the page shows the value it computes.
void txtSpaceWidthInternal_LostFocus(Program& program);

void AttachSplinePageFields(Program& program);

}  // namespace rovindel
