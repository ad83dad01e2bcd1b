// The values of a design file checked, once the whole file is read and
// before anything of it reaches the page, against the rules the page applies
// when a designer types them and against what a part can be: the page would
// never have let such a value in, and a design built from it is no design.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/part_kinds.h"
#include "persistence/design_file_unit.h"
#include "persistence/design_value_check.h"
#include "persistence/kind_sections.h"
#include "records/design_template_file.h"
#include "records/message_texts.h"

namespace rovindel {

class Program;
namespace cad {
class Document;
}

// The message for the first value the page would refuse, naming the field
// and its value and, where the page has no words of its own, the limit; none
// when every value the file holds passes. A name the file lacks is not
// checked: reading it changes nothing. Every file must name a kind of the
// table by its "ProductType"; the kind's own check (see kind_sections.h)
// then checks its values. A name the file gives twice must give one value.
// A length without its unit is read in the unit the file's lengths carry
// (design_file_unit.h), or where they carry none in `unitInForce`, as the
// reader takes it. Create's check unless `checkFor` says Open's.
std::optional<std::string> CheckDesignValues(const DesignTemplateFile& file, const MessageTexts& messages,
                                             std::span<const PartKindRow> kinds = BuiltInPartKinds(),
                                             int unitInForce = kInchesUnit,
                                             std::span<const KindSections> sections = BuiltInKindSections(),
                                             DesignCheckFor checkFor = DesignCheckFor::kCreate);

// Gives each length of a design file just read that it gives without a unit
// (a name its kind writes as a length, a number other than 0 alone) the unit
// the file's lengths carry, or where they carry none the unit in force, and
// notes it in the file's notes: the number alone says nothing of its unit,
// and read in the unit in force it would change with the session.
void GiveBareLengthsTheirUnit(Program& program, DesignTemplateFile& file);

// The check of a design file about to be read into the program, in the
// program's unit, once its bare lengths have been given their unit: Open's,
// or, for a file about to be built, Create's (see DesignCheckFor).
std::optional<std::string> CheckDesignFile(const Program& program, const DesignTemplateFile& file,
                                           DesignCheckFor checkFor = DesignCheckFor::kCreate);

// Once the design file in `program.templateFile` has been read into the
// program, or its reading has failed part-way: a name no design of its kind
// has, within two edits of a name of the kind that the file lacks, is a
// mistyped name, refused naming both. Which names the kind has is known
// only once the file is read: its readers ask for some, and its writer puts
// out others only for some designs (a helical set's, an external spline's).
std::optional<std::string> CheckMistypedNames(Program& program);

// Once the design file in `program.templateFile` has been read into the
// program: the file checked again with, for each name it lacks, the value
// the design now holds under it, as if the file gave that; and each whole
// number and check box of its kind checked for its form. What the design
// keeps in force is checked by the rules of what a file may give.
std::optional<std::string> CheckValuesInForce(Program& program, DesignCheckFor checkFor = DesignCheckFor::kCreate);

// The values the design holds, as its kind's writer would put them out,
// checked as Create checks a file: Create builds nothing the check refuses.
std::optional<std::string> CheckDesignInForce(Program& program);

// A part's custom properties in the order the part holds them, as the pairs
// of a design file: the names of a further tooth's set, which carry its
// prefix, are names no design has, and are not checked.
DesignTemplateFile PartPropertySet(const cad::Document& part);

// What the design file just read into the program leaves to be said.
struct DesignFileReport {
  // One line each: a length the file gives without its unit and the unit it
  // was taken in; a name no reader asked for, with the nearest name its kind
  // writes where one is close.
  std::vector<std::string> notes;
  // The names its kind writes that the file lacks, each with the value the
  // design holds under it.
  std::vector<DesignField> lacking;
};
DesignFileReport ReportDesignFile(Program& program);

}  // namespace rovindel
