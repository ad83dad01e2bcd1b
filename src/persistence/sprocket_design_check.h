// The sprocket section of a design file checked as the sprocket page checks
// what a designer types, and against what a part can be: the tooth and strand
// counts, the chain, its tooth form and the sprocket's size.
#pragma once

#include <optional>
#include <string>

#include "records/design_template_file.h"
#include "records/message_texts.h"

namespace rovindel {

// The message for the first value refused, naming the field and its value;
// none when the section passes. A name the file lacks is not checked.
std::optional<std::string> CheckSprocketValues(const DesignTemplateFile& file, const MessageTexts& messages);

}  // namespace rovindel
