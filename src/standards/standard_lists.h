// The standard selection lists of the main window's pages: tooth-form
// standards, pitch series, chain numbers and spline pitches.
#pragma once

namespace rovindel {

class Program;

// Fills the lists of the current page for its pitch kind (or spline pressure
// angle) and prepares the V-belt and mounting pages. A list that already
// holds the wanted variant, with the designer's choice in it, is left alone;
// the flags of the design record say which variant each list holds.
void LoadStandardLists(Program& program);
// The same for the spur page's lists, whichever page is shown: a design read
// while another page is in front needs its pitch kind's lists before its
// texts are shown in them.
void LoadSpurStandardLists(Program& program);

}  // namespace rovindel
