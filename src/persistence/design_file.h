// Reading the name and value pairs of a design file, field by field as
// sequential text input reads them: a quoted field loses its quotes and may
// hold commas; any other field ends at the next comma or line end, blanks
// around it dropped. Each field becomes valid UTF-8: one that is not is read
// as Windows-1252, as files of older systems were written.
#pragma once

#include <string_view>

namespace rovindel {

struct DesignTemplateFile;

// Empties the lists to the one empty element 0 and appends pair k of `text`
// at index k. A file that ends after a name raises error 62; the lists then
// hold the pairs read so far and one more empty element each.
void ReadDesignPairs(std::string_view text, DesignTemplateFile& file);

}  // namespace rovindel
