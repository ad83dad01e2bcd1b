#include "platform/forms/clipboard.h"

namespace rovindel::forms {

// The clipboard holds one thing at a time, so putting one kind of data on it
// drops the other.
void MemoryClipboard::Clear() {
  text_.clear();
  image_ = Image{};
}

void MemoryClipboard::SetText(const std::string& text) {
  Clear();
  text_ = text;
}

void MemoryClipboard::SetImage(const Image& image) {
  Clear();
  image_ = image;
}

}  // namespace rovindel::forms
