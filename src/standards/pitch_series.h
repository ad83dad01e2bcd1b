// The pitch lists of the spur and worm pages, one loader per group of
// tooth-form standards. Mode 0 fills diametral pitches, mode 1 modules; any
// other mode (non-standard pitch, company standards) leaves the list as it is.
#pragma once

#include <cstdint>

#include "platform/forms/control.h"

namespace rovindel {

void LoadCoarsePitchSeries(forms::Control& list, int16_t mode);
void LoadFinePitchSeries(forms::Control& list, int16_t mode);
// Stub involute and the PGT forms.
void LoadGeneralPitchSeries(forms::Control& list, int16_t mode);
void LoadDinPitchSeries(forms::Control& list, int16_t mode);
void LoadBritishPitchSeries(forms::Control& list, int16_t mode);
void LoadJisPitchSeries(forms::Control& list, int16_t mode);

}  // namespace rovindel
