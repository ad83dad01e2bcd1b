// Data notes: the chosen quantities of one part kind of the design, as a note
// in a drawing or a part whose lines link each quantity to its property, or
// as a two-column table workbook kept inside a part.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/atomic_file.h"

namespace rovindel {

class Program;

// The part kinds, as the annotation window's part list numbers them.
enum class NoteKind {
  Spur = 0,
  Helical,
  Bevel,
  Sprocket,
  GearBelt,
  BeltPulley,
  Worm,
  SplineInternal,
  SplineExternal
};

// What one note or table shows: its labels, which of them are chosen, its
// title and the property-set prefix ("" or "a").
struct DataNoteRows {
  std::vector<std::string> labels;
  std::vector<bool> chosen;  // [i] for labels[i]
  std::string title;
  std::string prefix;
  bool upperCase = false;
};

// The note's text, lines joined by CR LF; links are "$PRPSHEET:" in a drawing
// and "$PRP:" in a part.
std::string DataNoteText(const DataNoteRows& rows, bool drawing);

// The inserted table's rows: each chosen label with the text value of its
// property in `properties` (name → value).
std::vector<std::pair<std::string, std::string>> DataTableRows(
    const DataNoteRows& rows, const std::function<std::string(const std::string&)>& property);

// Where the inserted table's workbook is made (a fresh folder inside
// `temporaryRoot`, removed on every path) and the file calls it is written
// with; tests change both.
struct TableFiles {
  std::filesystem::path temporaryRoot = std::filesystem::temp_directory_path();
  const FileSystemCalls* calls = &RealFileSystem();
};

// The chosen rows of a kind as the options window's boxes and the annotation
// window's options give them.
DataNoteRows DataNoteRowsOf(Program& program, NoteKind kind, const std::string& prefix);

// The data-note command for part kind `kind` (0 to 8; any other does
// nothing after the document checks) with the property-set prefix. True
// when a kind's note routine ran: its caller then loads the options window
// again from the store, dropping what was not saved, as Cancel does.
bool AddAnnotation(Program& program, int16_t kind, const std::string& prefix, const TableFiles& files = {});

void AddSpurGearNote(Program& program, const std::string& prefix);
void AddHelicalGearNote(Program& program, const std::string& prefix);
void AddBevelGearNote(Program& program, const std::string& prefix);
void AddSprocketNote(Program& program, const std::string& prefix);
void AddGearBeltNote(Program& program, const std::string& prefix);
void AddBeltPulleyNote(Program& program, const std::string& prefix);
void AddWormGearNote(Program& program, const std::string& prefix);
void AddInternalSplineNote(Program& program, const std::string& prefix);
void AddExternalSplineNote(Program& program, const std::string& prefix);

}  // namespace rovindel
