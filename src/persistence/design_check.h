// The values of a design file checked, once the whole file is read and
// before anything of it reaches the page, against the rules the page applies
// when a designer types them and against what a part can be: the page would
// never have let such a value in, and a design built from it is no design.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "core/part_kinds.h"
#include "records/design_template_file.h"
#include "records/message_texts.h"

namespace rovindel {

// The message for the first value the page would refuse, naming the field
// and its value and, where the page has no words of its own, the limit; none
// when every value the file holds passes. A name the file lacks is not
// checked: reading it changes nothing. Every file must name a kind of the
// table by its "ProductType"; the kind's own check (see kind_sections.h)
// then checks its values.
std::optional<std::string> CheckDesignValues(const DesignTemplateFile& file, const MessageTexts& messages,
                                             std::span<const PartKindRow> kinds = BuiltInPartKinds());

}  // namespace rovindel
