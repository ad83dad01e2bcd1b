// The annotation options dialog frmAnnotations: how data notes are written,
// the part kind to insert, and the deletion of the custom properties of an
// inserted tooth cut by their one-letter prefix.
#pragma once

#include <cstdint>

namespace rovindel {

class Program;

// Opens the dialog modally and unloads it when it closes; from the main
// window's command it shows the part kind stored last.
void ShowAnnotationsWindow(Program& program);

// The options window's "&Insert Annotation": stores the part kind of the page
// on show (asking which spline on the splines page) and opens the dialog.
void cmdInsetAnnotation_Click(Program& program);

// Activation: the stored choices come back into the dialog.
void frmAnnotations_Activate(Program& program);
// "&OK": stores the choices and unloads the dialog.
void frmAnnotations_OK(Program& program);
// "&Insert": the data note of the chosen kind; the options window is then
// loaded again from the store.
void cmdFinish_Click(Program& program);
// "&Delete": every custom property of the active part or drawing named with
// the prefix and a point, after the designer agreed.
void cmdDelete_Click(Program& program);
// Leaving the prefix box (or Enter in it): one letter from "a" to "z".
void txtPreString_LostFocus(Program& program);
// The up-down arrows step the letter, wrapping from "z" to "a".
void udPreString_Spin(Program& program, bool up);
void chkPreString_Click(Program& program);

}  // namespace rovindel
