/*
 * Switches the main window in and out of the top-most layer from two controls. The pin flips the
 * program's flag; the menu item flips its own check mark and overwrites the flag with the result.
 * Both then bring the mark and the window's layer into line.
 */
#include "builders/services/keep_on_top.h"

#include "program/program.h"
#include "support/runtime_error.h"

namespace rovindel {

void SetWindowOnTop(forms::Form& window, int16_t onTop) { window.TopMost = onTop == kOnTop; }

void cmdPin_Click(Program& program) {
  MainWindowControls& w = program.main;
  program.blnKeepOnTop = !program.blnKeepOnTop;
  const forms::Control& picture = program.blnKeepOnTop ? program.options.PinDown : program.options.PinUp;
  // The options window's pictures may be missing; the pin then keeps its look.
  IgnoreErrors([&] { w.cmdPin.Picture = picture.Picture.Get(); });
  w.mnuKeepOnTop.Checked = program.blnKeepOnTop;
  SetWindowOnTop(w, program.blnKeepOnTop ? kOnTop : kNotOnTop);
}

void mnuKeepOnTop_Click(Program& program) {
  MainWindowControls& w = program.main;
  program.blnKeepOnTop = !w.mnuKeepOnTop.Checked.Get();
  w.mnuKeepOnTop.Checked = program.blnKeepOnTop;
  SetWindowOnTop(w, program.blnKeepOnTop ? kOnTop : kNotOnTop);
}

}  // namespace rovindel
