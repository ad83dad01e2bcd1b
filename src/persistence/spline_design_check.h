// The values of a spline design file checked by the spline page's own rules
// before any of them reaches the page.
#pragma once

#include <optional>
#include <string>

#include "records/design_template_file.h"
#include "records/message_texts.h"

namespace rovindel {

// The refusal of the first value the spline page would not take, naming the
// field and its value; none when every value the file holds passes. A name
// the file lacks is not checked.
std::optional<std::string> CheckSplineDesignValues(const DesignTemplateFile& file, const MessageTexts& messages);

class DesignValueCheck;
// The same check, as the spline kind's check of a design file.
void CheckSplineDesign(DesignValueCheck& in);

}  // namespace rovindel
