// The spur page's tooth system: the tooth-standard list, the pitch-kind
// list, the manufacturing label and the colours of the information buttons
// that say which groups of values the designer may change.
#pragma once

#include <cstdint>
#include <string>

namespace rovindel {

class Program;

inline constexpr int32_t kEditableGroupColor = 0xC0FFC0;
inline constexpr int32_t kShownGroupColor = 0xC0C0C0;

// A tooth standard was chosen: its rack coefficients and pitch series, the
// controls it allows, the pressure angle and, on the spur page, the
// proportions of both members.
void cmbToothProportions_Click(Program& program);
// A pitch kind was chosen: diametral pitch, module, non-standard or one of
// the company standards.
void cmbDiametralPitch_Click(Program& program);
// The design's tooth system on the page: the pitch kind with what it allows,
// the lists of its kind showing its standard and pitch and what the standard
// allows. The design is left as it is.
void ShowSpurToothSystem(Program& program);
// Green for the groups the designer may edit, grey for those only shown.
void ColorSpurButtons(Program& program);
// Puts in force the standard a design holds under this number, as if it were
// chosen but keeping the design's own values: its number, rack coefficients
// and allowance, its pitch series and the controls it allows. A number no
// standard has changes nothing.
void PutToothStandardInForce(Program& program, int16_t number);
// The standard list shows `text` and, where it names a standard, that
// standard is put in force as above: how a design read from a file or a
// data sheet takes its standard, so that its rack, not the one the window
// chose last, shapes the teeth.
void ShowToothStandardInForce(Program& program, const std::string& text);
// Steps to the next manufacturing method and remembers it.
void lblPicMFG_DblClick(Program& program);

}  // namespace rovindel
