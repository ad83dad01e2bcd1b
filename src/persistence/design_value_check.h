// The checker a part kind's design check runs on: it finds the file's
// values by name, reads them as the page reads them and keeps the first
// refusal, naming the field, its value and the rule.
#pragma once

#include <optional>
#include <string>

#include "records/design_template_file.h"
#include "records/message_texts.h"

namespace rovindel {

// One value of the file, under its name.
struct DesignField {
  std::string name;
  std::string value;
};

// `"name" = "value": why`, the one line a refusal prints.
std::string DesignRefusal(const DesignField& field, const std::string& why);

// Six significant digits, with no trailing zeros.
std::string ShortNumber(double value);

// A length in metres and inches, six significant digits each.
std::string LengthsText(double inches);

// What a kind's check tells the mounting check of the part the file makes.
struct MountingLimits {
  // Whether the part takes a bore and hubs at all: an internal set or a rack
  // takes neither, and its mounting values are only read.
  bool mounted = true;
  // The diameter a bore must stay below (a gear's root diameter), and the
  // axial width a counterbore must stay within; none where the kind's check
  // knows none.
  std::optional<DesignField> root;
  std::optional<DesignField> width;
  // What the root's bound is called in the refusal.
  std::string rootWords = "root diameter";
};

class DesignValueCheck {
 public:
  DesignValueCheck(const DesignTemplateFile& file, const MessageTexts& messages) : file_(file), messages_(messages) {}

  // The value under the name; none when the file lacks it.
  std::optional<DesignField> Find(const std::string& name) const;
  // A plain number as the page reads one; the page's own words when it is
  // none, and the limit when it is past any a field holds.
  std::optional<double> Number(const DesignField& field);
  // A length with the unit it carries, in inches. A number past what a field
  // holds is refused as too large; naming `what` the part's length is, the
  // limit given is the largest part.
  std::optional<double> Inches(const DesignField& field, const std::string& what = "");
  // The length under the name, when the file has it: greater than 0 and no
  // larger than a part can be.
  void PartLength(const std::string& name, const std::string& what);

  // Keeps the first refusal only.
  void Refuse(const DesignField& field, const std::string& why);
  // A refusal a kind's own checker has worded whole, field and value named.
  void Refuse(const std::string& refusal) {
    if (!fault_) fault_ = refusal;
  }
  const DesignTemplateFile& File() const { return file_; }
  bool Failed() const { return fault_.has_value(); }
  const std::optional<std::string>& Fault() const { return fault_; }
  const MessageTexts& Messages() const { return messages_; }
  MountingLimits& Mounting() { return mounting_; }

 private:
  const DesignTemplateFile& file_;
  static std::string TooLarge();

  const MessageTexts& messages_;
  std::optional<std::string> fault_;
  MountingLimits mounting_;
};

// The words that end a refusal of a part too large to model.
std::string LargestPartText();

}  // namespace rovindel
