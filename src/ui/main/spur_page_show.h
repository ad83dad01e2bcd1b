// The spur page shown from the design: after a spur, helical, internal or
// rack design is read into the record, the page's lists, switch, boxes and
// ticks show it.
#pragma once

namespace rovindel {

class Program;

// Brings the spur page to the front showing the design in force; the
// design's values are left as the page's refresh leaves them.
void ShowSpurPage(Program& program);

}  // namespace rovindel
