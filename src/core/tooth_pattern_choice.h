// Each page's tooth-pattern choice in the design, and how a choice is put
// there: by the page's boxes as the designer ticks and types, or by a file
// read back.
#pragma once

#include <string>

#include "records/design_record.h"

namespace rovindel {

// The choice of the pages that draw a tooth pattern (spur, bevel,
// sprocket, worm); none for any other page.
ToothPatternChoice* ToothPatternChoiceOf(DesignRecord& design, int page);

// The choice of `page` ticked as `create` says, drawing the teeth `toDraw`
// reads as. The bevel member's own count follows a ticked choice it can
// draw.
void PutToothPatternChoice(DesignRecord& design, int page, bool create, const std::string& toDraw);

}  // namespace rovindel
