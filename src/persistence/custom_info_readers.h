// The four readers of one named value of a gear property set. Mode 0 reads
// the custom properties of the CAD session's part, any other mode the pairs
// of the loaded design file, where the first pair of a name counts and a
// name the file lacks changes nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "records/design_template_file.h"
#include "records/unit_system.h"

namespace rovindel {

class Program;

// The value of `name` in the loaded design file, from pair 1 on; none when
// the file lacks it.
std::optional<std::string> DesignFileValue(const DesignTemplateFile& file, const std::string& name);

// The value text: from the file "" when absent, from the part "" when absent
// or when the host cannot be asked.
std::string GetCustomInfoString(Program& program, int16_t mode, const std::string& name);

// The value as a 16-bit integer, halves to even: from the file its leading
// number, from the part the whole text; 0 when absent, not a number or out
// of range.
int16_t GetCustomInfoInteger(Program& program, int16_t mode, const std::string& name);

// The same value into `number` alone, converted into the current unit,
// touching no control: whether it was there and read.
bool ReadCustomInfoNumber(Program& program, int16_t mode, const std::string& name, double& number);

// Whether a stored length's text shows `value`, a length in the current unit:
// the same number to the digits the text gives, and to no fewer than the
// page's four decimals, in the text's own unit (the current one when it
// names none). A value the page computed and showed so is the design's own,
// with all its digits; one written in full is the text's.
bool ShowsLength(const std::string& text, double value, const UnitSystem& units);

// The same for a dimensionless coefficient whose stored text carries a
// length unit: the unit text is dropped before parsing, so no unit change
// rescales the coefficient.
bool ReadCustomInfoCoefficient(Program& program, int16_t mode, const std::string& name, double& number);

// The curves of the tooth sketch of the part the set was written for
// ("LineCount", "ArcCount", "SplineCount"), 0 where it gives none.
void ReadCurveCounts(Program& program, int16_t mode);

// The involute precision a set names, "Medium", "High" or "Low" in any
// letter case (any other word is Medium), put in the options in force (the
// options window shows it) and in the design.
void PutInvolutePrecision(Program& program, std::string_view word);

// The spur flank curves a set names, 0 splines or 1 arcs, put in the options
// in force (the options window shows them) and in the design's curve mode;
// any other number leaves both.
void PutSpurCurves(Program& program, int16_t curves);

}  // namespace rovindel
