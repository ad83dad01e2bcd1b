// The three company tooth standards offered after the built-in pitch kinds
// of the spur page, held as the editor shows them.
#pragma once

#include <array>
#include <string>

namespace rovindel {

// Fields of a standard: 0 title, 1 addendum, 2 clearance and 3 fillet radius
// coefficients, 4 pressure angle in degrees, 5 manufacturing method.
inline constexpr int kCompanyFieldCount = 6;
inline constexpr int kCompanyStandardCount = 3;

// What a fresh store gives standard 1, field by field; the editor's design texts.
inline constexpr const char* kCompanyDefaults[kCompanyFieldCount] = {
    "Company Standard #1", "1.0000", "0.2500", "0.3000", "20.0000", "Hobbing, standard rack"};

struct CompanyStandards {
  // Standard 1 to 3 by field; element 0 unused so the numbers read as stored.
  std::array<std::array<std::string, kCompanyFieldCount>, kCompanyStandardCount + 1> fields{};

  std::string& operator()(int standard, int field) { return fields.at(standard).at(field); }
  const std::string& operator()(int standard, int field) const { return fields.at(standard).at(field); }
};

}  // namespace rovindel
