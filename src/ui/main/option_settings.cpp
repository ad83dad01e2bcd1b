/*
 * Loads the options window on first use and turns its stored text settings into list positions and
 * design values; later calls keep what the controls already hold.
 */
#include "ui/main/option_settings.h"

#include <string>

#include "ui/main/main_window_settings.h"

namespace rovindel {

namespace {

// Points per involute flank by the precision list's position.
constexpr int16_t kMediumPrecision = 15;
constexpr int16_t kHighPrecision = 35;
constexpr int16_t kLowPrecision = 8;

bool Contains(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

}  // namespace

void ReadStoredOptions(Program& program) {
  OptionsWindowControls& o = program.options;
  const std::string precision = ReadSetting(program, "InvolutePrecision");
  // The list order is medium, high, low: a missing or unknown text gives position 0 and so 15
  // points, "High" gives 1 and 35.
  const int position = Contains(precision, "High") ? 1 : Contains(precision, "Low") ? 2 : 0;
  o.cmbPrecision.SetListIndex(position);
  program.design.arrays.intInvolutePrecision =
      position == 1 ? kHighPrecision : position == 2 ? kLowPrecision : kMediumPrecision;

  std::string method = ReadSetting(program, "Manufacturing Method", "Manufacturing");
  // The last character is dropped before the exact comparison, so "Full Involute" matches only
  // when stored with one more character after it; anything unmatched gives 0.
  if (method.size() > 1) method.pop_back();
  program.design.spur.ManufacturingMethod = method == "Full Involute" ? 1 : method == "Hobbing, Full Radius" ? 2 : 0;

  // A missing choice means the modification is entered by hand.
  const std::string modification = ReadSetting(program, "Allow Modification", "Spur");
  // "False" has five characters and gives 0; an empty text or "True" is shorter and gives 1.
  o.cmbAllowModification.SetListIndex(modification.size() < 5 || Contains(modification, "True") ? 1 : 0);
}

void LoadOptionsWindow(Program& program) {
  OptionsWindowControls& o = program.options;
  if (!o.IsLoaded()) {
    o.Load();
    ReadStoredOptions(program);
  }
  // ListIndex is -1 while nothing is selected, which can only be met here when the window was
  // already loaded, since the reading step sets 0 or 1.
  if (o.cmbAllowModification.ListIndex() == -1) o.cmbAllowModification.SetListIndex(0);
}

}  // namespace rovindel
