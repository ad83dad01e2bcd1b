// Data notes: the chosen quantities of one part kind of the design, as a note
// in a drawing or a part whose lines link each quantity to its property, or
// as a two-column table workbook kept inside a part.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "controls/options_window_controls.h"
#include "core/part_kinds.h"
#include "records/data_table_labels.h"
#include "support/atomic_file.h"

namespace rovindel {

class Program;

// One data note of a part kind: its entry of the annotation window's list,
// its title, its labels and the options window's boxes that choose them.
struct DataNote {
  DataNoteKind kind;
  const char* title;
  std::vector<std::string> DataTableLabels::*labels;
  forms::ControlArray OptionsWindowControls::*boxes;
  // The labels of a major-diameter fit, where they are not `labels` (the
  // internal spline's).
  std::vector<std::string> DataTableLabels::*majorFitLabels = nullptr;
  // Rows chosen by another note's boxes rather than its own (the external
  // spline's chamfer and class rows follow the internal spline's
  // corner-clearance and class boxes), by their box index.
  forms::ControlArray OptionsWindowControls::*sharedBoxes = nullptr;
  std::array<int, 2> sharedRows = {};
};

// The data notes of one part kind: a spur set has a spur and a helical note,
// a spline pair one a member.
struct KindNotes {
  PartKind kind;
  std::span<const DataNote> notes;
};

// The notes of this version's kinds. Both pulleys of the V-belt page share
// theirs.
std::span<const KindNotes> BuiltInKindNotes();
// The notes the program was handed, else this version's.
std::span<const KindNotes> KindNotesOf(const Program& program);

// The note of an entry of the annotation window's list, among the notes of
// the kinds; none when no kind has it.
const DataNote* FindDataNote(std::span<const KindNotes> kinds, DataNoteKind kind);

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

// The chosen rows of a note as the options window's boxes and the annotation
// window's options give them.
DataNoteRows DataNoteRowsOf(Program& program, const DataNote& note, const std::string& prefix);

// The data-note command for the annotation window's entry `kind` (a
// DataNoteKind; one that no kind's notes hold does nothing after the
// document checks) with the property-set prefix. True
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
