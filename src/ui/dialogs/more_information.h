// The information window of the spline page: the groups of the involute
// spline pair behind the page's information buttons, with inch or metric
// symbols, the marker of the value the builder uses, and their editing
// where the spline has no class of fit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "program/program.h"

namespace rovindel {

// The information buttons of the spline page, 0 to 16; the spline is
// recalculated however the window closed.
void cmdSpline_Click(Program& program, int16_t Index);

namespace spline_information {

// Lays the window out for one to five rows, shows it modal over the main
// window and returns when it has closed. UseValue < 0 hides the marker.
void LoadValues(Program& program, const std::vector<double>& dblMoreInfo, const std::vector<std::string>& strTerm,
                const std::vector<std::string>& strSymbol, const std::string& strCaption, int16_t Index,
                int16_t UseValue, const std::string& Units, int16_t AllowEdit);

void txtMoreInfo_LostFocus(Program& program, int16_t Index);
void cmdOK_Click(Program& program);

}  // namespace spline_information

}  // namespace rovindel
