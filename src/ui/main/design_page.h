// The page of the design just read: Open and Link put a design into its
// record, then show it here.
#pragma once

namespace rovindel {

class Program;

// Shows the design's mounting on the mounting page, and the design on its
// kind's page, which comes to the front. A kind on no page of the window is
// shown nowhere.
void ShowDesignPage(Program& program);

}  // namespace rovindel
