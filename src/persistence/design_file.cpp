#include "persistence/design_file.h"

#include <algorithm>
#include <string>

#include "records/design_template_file.h"
#include "support/runtime_error.h"
#include "support/text_encoding.h"

namespace rovindel {

namespace {

class FieldReader {
 public:
  explicit FieldReader(std::string_view text) : text_(text) {}

  // Blank lines between pairs count for nothing, so a file with a last line
  // end, or a few more, ends cleanly.
  bool AtEnd() {
    while (pos_ < text_.size() && (IsBlank(text_[pos_]) || IsLineEnd(text_[pos_]))) ++pos_;
    return pos_ >= text_.size();
  }

  // The next field, or error 62 when the text has run out.
  std::string Next() {
    while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
    if (pos_ >= text_.size()) throw RuntimeError(err::InputPastEnd, "Input past end of file");
    std::string field;
    if (text_[pos_] == '"') {
      // A quoted field ends at its closing quote, or at the line end where
      // the quote never closes.
      const size_t end = std::min(text_.find_first_of("\"\r\n", pos_ + 1), text_.size());
      field = std::string(text_.substr(pos_ + 1, end - pos_ - 1));
      pos_ = end < text_.size() && text_[end] == '"' ? end + 1 : end;
      // Whatever stands between the closing quote and the delimiter is dropped.
      while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) ++pos_;
    } else {
      while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) field += text_[pos_++];
      while (!field.empty() && IsBlank(field.back())) field.pop_back();
    }
    SkipDelimiter();
    return Utf8FromLegacyText(field);
  }

 private:
  static bool IsBlank(char c) { return c == ' ' || c == '\t'; }
  static bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

  void SkipDelimiter() {
    if (pos_ >= text_.size()) return;
    if (text_[pos_] == ',') {
      ++pos_;
      return;
    }
    if (text_[pos_] == '\r') ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
  }

  std::string_view text_;
  size_t pos_ = 0;
};

}  // namespace

void ReadDesignPairs(std::string_view text, DesignTemplateFile& file) {
  file.TemplateNames.assign(1, "");
  file.TemplateValues.assign(1, "");
  FieldReader reader(text);
  while (!reader.AtEnd()) {
    file.TemplateNames.emplace_back();
    file.TemplateValues.emplace_back();
    file.TemplateNames.back() = reader.Next();
    file.TemplateValues.back() = reader.Next();
  }
}

}  // namespace rovindel
