#include "ui/main/startup_settings.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/number_entry.h"
#include "core/units.h"
#include "support/int16.h"

namespace rovindel {

namespace {

bool StartsTrue(const std::string& read) {
  std::string head = read.substr(0, 4);
  std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::toupper(c); });
  return head == "TRUE";
}

}  // namespace

int32_t UnitIndexSetting(const std::string& read) {
  const double number = LeadingNumber(read);
  // A number no unit index can be is as good as none.
  if (!(std::abs(number) < 32767.5)) return 0;
  return ToInt16(number);
}

int UnitMenuItem(int32_t unitIndex) {
  if (unitIndex >= 0 && unitIndex <= 4) return unitIndex;
  return unitIndex == 5 ? 4 : 0;
}

bool OverRideSplinesSetting(const std::string& read) { return StartsTrue(read); }

// Unlike the other Booleans this one compares in exact case, and only a
// value longer than its NUL-terminated four letters counts.
bool FixInvoluteSketchSetting(const std::string& read) { return read.size() > 4 && read.compare(0, 4, "True") == 0; }

int16_t PitchKindSetting(const std::string& read) {
  if (read.size() < 4) return 0;
  return read.compare(0, 4, "Modu") == 0 ? 1 : 0;
}

int16_t WormPitchKindSetting(const std::string& read) { return !read.empty() && read[0] == 'F' ? 1 : 0; }

bool UpdateCheckWanted(const std::string& read) {
  return read.size() > 4 && read.find("True") == std::string::npos;
}

std::optional<double> BevelPitchAtStartUp(const std::string& listText, int16_t bevelPitchOption) {
  constexpr double kDefaultPitch = 5;
  const double number = ParseDecimal(listText);
  switch (bevelPitchOption) {
    case 0: return number == 0 ? kDefaultPitch : number;
    case 1:
      if (number == 0) return kMillimetresPerInch / kDefaultPitch;
      return listText.find("Diametral Pitch") != std::string::npos ? number : kMillimetresPerInch / number;
    default: return std::nullopt;
  }
}

bool ShowPictureSetting(const std::string& read) { return StartsTrue(read); }

}  // namespace rovindel
