// The design file the Open or Save command has in hand: the name and value
// pairs of a file just read (element 0 empty, pair k at index k) with what
// reading them noted, and the lines the property writer puts out in save
// mode, which the command then puts in place as one file.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace rovindel {

// What the writer handed over for a property: a text, a whole number (a
// count, a list position), another number, or a check box's "Yes" or "No".
enum class PropertyForm : int8_t { kText, kWholeNumber, kNumber, kYesNo };

// One property the writer put out in save mode: its name, its value as the
// file's reader takes it back, and its form.
struct WrittenProperty {
  std::string name;
  std::string value;
  PropertyForm form = PropertyForm::kText;
};

struct DesignTemplateFile {
  // 0 while no design file is open for writing.
  int16_t TemplateFileNumber = 0;
  std::vector<std::string> TemplateNames{""};
  std::vector<std::string> TemplateValues{""};
  // Every name a reader asked the pairs for, found or not: a name of the file
  // that no reader asked for is one this program does not know.
  mutable std::set<std::string> TemplateAsked;
  // What reading the pairs noted beside the values it took, one line each.
  std::vector<std::string> TemplateNotes;
  // Everything written to the open file so far, and the same one property
  // at a time.
  std::string TemplateText;
  std::vector<WrittenProperty> TemplateWritten;
};

}  // namespace rovindel
