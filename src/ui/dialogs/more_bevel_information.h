// The information window of the bevel page: the twenty groups of derived
// values behind the page's information buttons, each with its terms,
// symbols and units, the marker of the value the model is built from, the
// help, and the editing of the values through the bevel formulas.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "program/program.h"

namespace rovindel {

inline constexpr const char* kNoBevelHelp = "Sorry, no help is available.";

// The help text of a bevel group, lines joined by a carriage return.
std::string GetBevelHelp(const Program& program, int16_t Index);

// The information buttons of the bevel page, 1 to 20.
void cmdBevel_Click(Program& program, int16_t Index);

namespace bevel_information {

// Lays the window out for one to six rows, shows it modal over the main
// window and returns when it has closed. UseValue < 0 hides the marker;
// AllowEdit -1 makes the boxes editable, 0 read-only; an empty help shows
// the window's default text.
void LoadValues(Program& program, const std::vector<double>& dblMoreInfo, const std::vector<std::string>& strTerm,
                const std::vector<std::string>& strSymbol, const std::string& strCaption, int16_t Index,
                int16_t UseValue, const std::string& Units, int16_t AllowEdit, const std::string& help);

// The window's editing handlers: a value box committed (left, or Enter), and
// OK (0) or Apply (1).
void txtMoreInfo_LostFocus(Program& program, int16_t Index);
void cmdOK_Click(Program& program, int16_t Index);

}  // namespace bevel_information

}  // namespace rovindel
