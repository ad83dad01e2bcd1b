// The inputs of the involute spline page: pitch, pressure angle, fit, tooth
// count, the two lengths and the outside diameter of the internal part.
#pragma once

#include <cstdint>
#include <vector>
#include <optional>
#include <string>

#include "core/spline_limits.h"
#include "page_formulas/spline_calculation.h"

namespace rovindel {

class Program;
namespace forms {
class Control;
}

// The pitch code of a position in the pitch list for a pressure-angle style;
// none for a style the lists do not know.
std::optional<int16_t> SplinePitchCode(int listIndex, int16_t style);

void cmbSplineDP_Click(Program& program);
void cmbPressureAngle_Click(Program& program);
void cmbFit_Click(Program& program);
// Rebuilds the fit list for the pressure-angle style, sets the pressure
// angle and the largest tooth count.
void LoadSplineFitTypes(Program& program);
// Without a tolerance class the model widths are the limits typed for the
// spline, or else the basic space width.
void UpdateSplineSpaceWidths(Program& program);
// A class read back with a design: the class list holds the items of the
// pitch's kind and shows `text`, the page is unlocked as choosing a class
// unlocks it, and the class is the one computed and built. Nothing is
// recomputed, so the values read with it stay as read.
void ShowSplineClass(Program& program, const std::string& text);
void txtSplineNumberofTeeth_Change(Program& program);
void txtSplineNumberofTeeth_LostFocus(Program& program);
void txtSplineExtLength_LostFocus(Program& program);
void txtSplineIntLength_LostFocus(Program& program);
void txtSplineOD_LostFocus(Program& program);

// Shows the spline design on its page, which comes to the front: the lists
// of its pressure-angle style with its choices, its values, members and
// pins. The design is whole already, so the page's handlers, which would
// work it out again from each value shown, do not run.
void ShowSplinePage(Program& program);

void AttachSplinePageHandlers(Program& program);

// The mounting page opened from the spline page: an external spline takes
// hubs; an internal one no hub, bore, key or set screw.
void PrepareSplineMounting(Program& program);
// Of the internal and external options only the chosen one is a tab stop.
std::vector<forms::Control*> SplineTabStops(Program& program);

}  // namespace rovindel
