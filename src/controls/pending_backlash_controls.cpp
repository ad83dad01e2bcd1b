/*
 * Only names and captions the form; its box is built by the member initializer.
 */
#include "controls/pending_backlash_controls.h"

namespace rovindel {

PendingBacklashControls::PendingBacklashControls() : forms::Form("frmBacklash", "Backlash") {}

}  // namespace rovindel
