/*
 * Builds the options form and the starting list that its four quality-class combo boxes share.
 */
#include "controls/pending_option_controls.h"

#include <string>

namespace rovindel {

PendingOptionControls::PendingOptionControls() : forms::Form("frmOptions", "Options") {}

forms::Design PendingOptionControls::QualityClasses() {
  forms::Design design{.text = "None", .listIndex = 0, .locked = true};
  // "None" must come first to match listIndex 0; AGMA q then sits at index q - 2, so AGMA 10 is at
  // 8.
  design.items.push_back("None");
  for (int q = 3; q <= 15; ++q) design.items.push_back("AGMA " + std::to_string(q));
  return design;
}

}  // namespace rovindel
