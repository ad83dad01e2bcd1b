// The kind of part the design builds, found in the program's part-kind
// table by the kind the design record holds.
#pragma once

#include <optional>

#include "core/part_kinds.h"
#include "records/part_kind.h"

namespace rovindel {

class Program;

// None when the program's table lacks the design's kind.
const PartKindRow* DesignPartKind(const Program& program);
// The kind whose formulas a change may run (the tooth proportions, the pin
// and span calculator): the design's, and none while the mounting page is
// shown, which edits only the hubs and bores and changes no tooth; the spur
// set's while it takes a change made off its page.
std::optional<PartKind> KindShapedByFormulas(const Program& program);
// The kind whose mounting a page stores: the design's own where it is made
// on that page, else the page's first (the two pulleys of the V-belt page
// store one mounting). None for a page that makes no part.
const PartKindRow* PartKindOfPage(const Program& program, int page);

}  // namespace rovindel
