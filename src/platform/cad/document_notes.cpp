/*
 * Adds notes and embedded objects to a document and works out the text a note shows. Both
 * inserting calls number their item from the count so far and return a pointer to the stored one.
 * A note keeps its raw text; links to custom properties are replaced each time the shown text is
 * asked for, so it follows the properties' current values.
 */
#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "platform/cad/document.h"
#include "platform/cad/errors.h"

namespace rovindel::cad {

namespace {

// Lengths are compared too, so a prefix does not match. The letters pass as unsigned char because
// toupper is undefined for negative values.
bool SameLetters(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::toupper(x) == std::toupper(y);
  });
}

// The data notes write a link upper-cased when the designer asks for capitals,
// so a link names its property whatever the case of its letters; a property
// of exactly that name comes first.
std::string LinkedProperty(const Document& document, const std::string& name) {
  const std::vector<std::string> names = document.GetCustomInfoNames2("");
  if (std::find(names.begin(), names.end(), name) != names.end()) return document.CustomInfo(name);
  for (const std::string& other : names)
    if (SameLetters(other, name)) return document.CustomInfo(other);
  // A link to an unknown property shows as nothing.
  return {};
}

}  // namespace

Note* Document::InsertNewNote3(const std::string& text, bool, bool, int16_t, int16_t, int16_t, int16_t, int16_t,
                               int16_t) {
  notes_.push_back({"Note" + std::to_string(notes_.size() + 1), text});
  return &notes_.back();
}

EmbeddedObject* Document::InsertObjectFromFile(const std::filesystem::path& file, bool, double, double, int16_t) {
  std::ifstream in(file, std::ios::binary);
  if (!in) Fail(err::FileNotFound, "File not found: " + file.string());
  std::ostringstream content;
  content << in.rdbuf();
  // An empty file passes: it sets the fail state on content, not on in, and is stored with empty
  // content.
  if (in.bad()) Fail(err::FileNotFound, "The file could not be read: " + file.string());
  objects_.push_back({"Object" + std::to_string(objects_.size() + 1), file.filename().string(), content.str()});
  return &objects_.back();
}

std::string Document::ShownText(const Note& note) const {
  const std::string link = type_ == DocumentType::Drawing ? "$PRPSHEET:\"" : "$PRP:\"";
  const std::string& text = note.text;
  std::string shown;
  size_t at = 0;
  while (true) {
    const size_t start = text.find(link, at);
    const size_t nameStart = start == std::string::npos ? start : start + link.size();
    const size_t end = start == std::string::npos ? start : text.find('"', nameStart);
    // An opening without its closing quote is kept as plain text.
    if (end == std::string::npos) {
      shown += text.substr(at);
      return shown;
    }
    shown += text.substr(at, start - at);
    shown += LinkedProperty(*this, text.substr(nameStart, end - nameStart));
    // Scanning goes on in the raw text, so a link inside a property's value is not expanded.
    at = end + 1;
  }
}

}  // namespace rovindel::cad

