// The spur and helical section of the gear property set: the gear set of the
// spur page (spur, helical, internal or rack) as one fixed sequence of
// properties, the active member's own values first, then the mating
// member's and the stored mounting of both members.
#pragma once

#include <string>

namespace rovindel {

class Program;

// The title of the company standard a set of one is of, written after the
// tooth standard; the standard's coefficients are its members' own.
inline constexpr const char* kCompanyStandardName = "CompanyStandard";

// Writes the section with the set prefix (already closed by its ".") and the
// writer's mode. Unless the options keep them, the pin diameters and
// measurements are recomputed before they are written.
void WriteSpurPropertyFields(Program& program, const std::string& prefix, const std::string& mode);

// The AGMA quality number of a class text: the value of its last two
// characters when they read as a number ("AGMA 10" gives 10), else 0.
int16_t QualityNumberOf(const std::string& classText);

}  // namespace rovindel
