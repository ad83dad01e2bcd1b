#include "persistence/design_file.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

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
      // A file cut inside a quoted field ends before its closing quote.
      if (end == text_.size()) throw RuntimeError(err::InputPastEnd, "Input past end of file");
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

constexpr int kNotADesignFile = 321;

// Editors that save UTF-8 may put its byte-order mark first; it is no part of
// the first name.
std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

// The first few characters of a long text, cut between two characters.
std::string Beginning(const std::string& text) {
  constexpr size_t kShown = 40;
  size_t end = std::min(text.size(), kShown);
  while (end > 0 && end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

std::string SystemReason(int error) { return std::generic_category().message(error); }

std::string ReadWholeFile(const std::filesystem::path& path) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (status.type() == std::filesystem::file_type::not_found)
    throw RuntimeError(err::FileNotFound, SystemReason(ENOENT));
  if (ec) throw RuntimeError(err::PathFileAccess, SystemReason(ec.value()));
  if (!std::filesystem::is_regular_file(status)) throw RuntimeError(err::PathFileAccess, "It is not a file");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw RuntimeError(err::PathFileAccess, SystemReason(errno));
  // No more than one byte past the largest is read, however large the file
  // is or grows while it is read.
  std::string text(kLargestDesignFile + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (in.bad()) throw RuntimeError(err::PathFileAccess, SystemReason(errno));
  text.resize(static_cast<size_t>(in.gcount()));
  if (text.size() > kLargestDesignFile)
    throw RuntimeError(kNotADesignFile, "It is larger than a design file is: a design file holds at most " +
                                            std::to_string(kLargestDesignFile) + " bytes");
  return text;
}

}  // namespace

void ReadDesignFile(const std::filesystem::path& path, DesignTemplateFile& file) {
  const std::string whole = ReadWholeFile(path);
  const std::string_view text = WithoutByteOrderMark(whole);
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos || text[first] != '"')
    throw RuntimeError(kNotADesignFile, "It is not a design file");
  try {
    ReadDesignPairs(text, file);
  } catch (const RuntimeError& error) {
    if (error.number() != err::InputPastEnd) throw;
    throw RuntimeError(err::InputPastEnd, "It ends inside a name and value pair");
  }
  if (file.TemplateNames.size() > kMostDesignPairs + 1)
    throw RuntimeError(kNotADesignFile, "It holds " + std::to_string(file.TemplateNames.size() - 1) +
                                            " name and value pairs; a design file holds at most " +
                                            std::to_string(kMostDesignPairs));
  for (const std::string& name : file.TemplateNames)
    if (name.size() > kLongestDesignName)
      throw RuntimeError(kNotADesignFile, "It names a value by a name of " + std::to_string(name.size()) +
                                              " bytes, \"" + Beginning(name) + "...\"; a design's names are at most " +
                                              std::to_string(kLongestDesignName) + " bytes long");
}

std::string DesignFileFailure(int number, const std::string& path, std::string reason) {
  if (!reason.ends_with('.')) reason += '.';
  return "Error " + std::to_string(number) + " occurred reading the design file " + path + ": " + reason;
}

void ReadDesignPairs(std::string_view text, DesignTemplateFile& file) {
  file.TemplateNames.assign(1, "");
  file.TemplateValues.assign(1, "");
  file.TemplateAsked.clear();
  file.TemplateNotes.clear();
  FieldReader reader(WithoutByteOrderMark(text));
  while (!reader.AtEnd()) {
    file.TemplateNames.emplace_back();
    file.TemplateValues.emplace_back();
    file.TemplateNames.back() = reader.Next();
    file.TemplateValues.back() = reader.Next();
  }
}

}  // namespace rovindel
