// The kind of part a page of the main window makes, found in the program's
// part-kind table: the page and, on the pulley page, the pulley list's text.
#pragma once

#include "core/part_kinds.h"

namespace rovindel {

class Program;

// None for a page that makes no part (the mounting page).
const PartKindRow* PartKindOfPage(const Program& program, int page);
// The kind of the page the main window shows, which during a build is the
// part being built; none on the mounting page.
const PartKindRow* ShownPartKind(const Program& program);

}  // namespace rovindel
