// "Send Custom Information to Data Sheet (Excel format)": every custom
// property of the active document, configuration by configuration and then
// the document's own, listed on the first worksheet of a new workbook that is
// then shown. The document is not changed.
#pragma once

namespace rovindel {

class Program;

// Column A holds each group's configuration name (empty for the document's
// own) and then each property's name, column B the property's value, one
// row after the other from row 1.
void mnuCustomDump_Click(Program& program);

}  // namespace rovindel
