// Option results the builders read as program-wide values rather than from
// the options window's controls.
#pragma once

#include <cstdint>

namespace rovindel {

struct OptionValues {
  // Before the tooth pattern: 0 make it without asking, 1 always ask,
  // 2 ask only when the tooth count exceeds MinimumInquiry.
  int16_t ToothPatternInquiry = 0;
  int16_t MinimumInquiry = 0;
  // The worm page's tooth-flank curve mode, 0 splines or 2 arcs; the worm
  // builder makes its own curves and does not read it.
  int16_t WormToothCreation = 0;
};

}  // namespace rovindel
