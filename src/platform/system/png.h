// A picture as the bytes of a PNG file (8-bit RGBA, not compressed), so that
// a capture can be written through the atomic writer without the toolkit.
#pragma once

#include <string>

#include "platform/forms/clipboard.h"

namespace rovindel::sys {

// Throws RuntimeError 5 for an empty picture.
std::string EncodePng(const forms::Image& picture);

}  // namespace rovindel::sys
