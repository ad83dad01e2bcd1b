// The user messages in English, French, German, Italian and Spanish, chosen
// by the user's three-letter language code.
#pragma once

#include <string>

#include "records/message_texts.h"

namespace rovindel {

// Replaces every message. The code is compared exactly, case included, so
// only the lower-case codes of the four translated languages switch away
// from English.
void LoadMessages(MessageTexts& messages, const std::string& code);

}  // namespace rovindel
