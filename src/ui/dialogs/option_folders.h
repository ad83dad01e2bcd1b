// The two folders of the options window's General page: the CAD session's
// document folder, where a command saves what it does not ask about (the
// worm set's parts and assembly), and the workbook folder, where data sheets
// and pictures are written. Each is an existing folder given by its full
// path and kept in the settings; the document folder follows the design
// last opened or saved, and starts as the designer's documents folder, the
// workbook folder as a folder inside it.
#pragma once

#include <filesystem>

namespace rovindel {

class Program;

// The load step's part: both boxes from the store, or their defaults, and
// the document folder put in force in the CAD session.
void ReadFolders(Program& program);
// Page 0's part of the save.
void SaveFolders(Program& program);
// Each box takes a folder when it is left or Enter is pressed in it; one
// that is not an existing folder is refused with a message and the box
// shows the folder in force again.
void AttachFolders(Program& program);

// The folder of a design just opened or saved becomes the document folder,
// shown, kept in the settings and in force.
void KeepDocumentFolder(Program& program, const std::filesystem::path& folder);

}  // namespace rovindel
