// Pictures of the program's windows: kept in a PNG file the designer
// chooses, put on the clipboard, opened with the desktop's image program,
// or printed. Each command stops at its first failure with one message.
#pragma once

#include <cstdint>

namespace rovindel {

class Program;

// The main window's File menu: to a file (0), to the clipboard (1), to a
// new file in the workbook folder opened with the default image program (2), and
// "Empty Clipboard" (3). The coordinate readout is left out of the picture
// and shown again afterwards when it was shown.
void mnuCaptureForm_Click(Program& program, int16_t Index);
// "Print Setup" (0) and "Print Form" (1) of the main window's File menu.
void print1_Click(Program& program, int16_t Index);
// The options window's buttons on its Measurements page: capture to a
// file (0) or to the clipboard (1); "Print Setup" (0) and "Print Form" (1).
void cmdCapture_Click(Program& program, int16_t Index);
void cmdPrint_Click(Program& program, int16_t Index);

}  // namespace rovindel
