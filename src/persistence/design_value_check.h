// The checker a part kind's design check runs on: it finds the file's
// values by name, reads them as the page reads them and keeps the first
// refusal, naming the field, its value and the rule.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "records/design_template_file.h"
#include "records/message_texts.h"
#include "records/unit_system.h"

namespace rovindel {

// One value of the file, under its name; or, for a name the file lacks, the
// value the design keeps in force under it.
struct DesignField {
  std::string name;
  std::string value;
  bool inForce = false;
  // Where the page shows the value, for a value the file names otherwise
  // than the page ("Mounting page: Hub diameter, 1st side"); empty where
  // the name is the page's own.
  std::string caption = {};
};

// `"name" = "value": why`, the one line a refusal prints; a value in force
// says so after it, and a caption follows the value in brackets.
std::string DesignRefusal(const DesignField& field, const std::string& why);

// The rule a check box's value breaks.
inline constexpr const char* kYesOrNo = "A check box is \"Yes\" or \"No\".";

// Six significant digits, with no trailing zeros.
std::string ShortNumber(double value);

// Why a value's text reads as no length, angle or number a field takes, in
// the words a refusal gives: its number is past what a field holds (in
// `units`, the unit a length is read into), its unit is none a value is
// written in (the units taken listed), or it holds no number at all.
std::string NoValueReason(std::string_view text, const UnitSystem& units, const MessageTexts& messages);

// The diametral pitch a module set (pitch kind 1) is built to: 25.4 over the
// module its pitch list names, as the page takes it, where that is the
// diametral pitch written beside it to the decimals it is written to (a
// module of 3 beside "8.46667"); otherwise the written pitch, which a list's
// rounded module would only approach. A set of another kind, or a list
// without a module in it, is built to the written pitch.
double ModuleSetPitch(int pitchOption, std::string_view listText, std::string_view writtenText, double written);

// A length in metres and inches, six significant digits each.
std::string LengthsText(double inches);
// The same for a length refused beside a limit: with as many more digits as
// tell it from the limit's six, so a refusal never shows the limit it
// breaks as the length ("is 10 m; the largest ... is 10 m").
std::string LengthsText(double inches, double limitInches);

// Whether a length in inches is no larger than the largest part Rovindel
// models; one on that bound to the last digits of a double, in whichever
// unit it was written, is on it.
bool WithinLargestPart(double inches);
// Why a length the file gives is refused as larger than any part: the
// length named as the file holds it, `what` the part's length it is.
std::string PastLargestPartText(const std::string& what, const DesignField& field);

// Whose check it is. Open's refuses what cannot be read as the design it
// claims to be: a value no box of its page takes (no number, past what a
// field holds, outside the box's range, a word its list lacks) and a value
// shown for reference that the design's own values do not give. Create's
// refuses as well a design it cannot build, one whose values are each the
// page's but do not make a part together (a part past the largest, a bore
// past the root, a blank inside its teeth, a hub inside its bore, a
// counterbore through the part): the page reaches such a design by changing
// one value after another, and Open takes back whatever Save wrote, for
// Create to refuse naming what to change.
enum class DesignCheckFor : int8_t { kOpen, kCreate };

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
  // A length the file gives without a unit is read in `bareLengthUnit`, the
  // index of the Units menu. The pairs from `inForceFrom` on are not the
  // file's but the values in force for the names it lacks.
  DesignValueCheck(const DesignTemplateFile& file, const MessageTexts& messages, int bareLengthUnit,
                   size_t inForceFrom, DesignCheckFor checkFor);

  // The value under the name; none when the file lacks it.
  std::optional<DesignField> Find(const std::string& name) const;
  // The same, but never a value in force: for a value checked against
  // another that shows the same thing, which the design computes again.
  std::optional<DesignField> FindInFile(const std::string& name) const;
  // A plain number as the page reads one; the page's own words when it is
  // none, and the limit when it is past any a field holds.
  std::optional<double> Number(const DesignField& field);
  // An angle in degrees, written with the page's "deg" or without a unit:
  // never a length.
  std::optional<double> Degrees(const DesignField& field);
  // A length with the unit it carries, in inches. A number past what a field
  // holds is refused as too large; naming `what` the part's length is, the
  // limit given is the largest part.
  std::optional<double> Inches(const DesignField& field, const std::string& what = "");
  // The length under the name, when the file has it: greater than 0 and,
  // to be built, no larger than a part can be.
  void PartLength(const std::string& name, const std::string& what);
  // The position of the word under the name in its list, matched as the
  // page's lists match, letter case apart; refused with `rule` when the list
  // lacks it. None when absent or refused.
  std::optional<int> Word(const std::string& name, std::initializer_list<std::string_view> words,
                          const std::string& rule);
  // The whole number under the name, from `least` to `most`; refused with
  // `rule` when it is a fraction or outside. None when absent or refused.
  std::optional<int> WholeNumber(const std::string& name, int least, int most, const std::string& rule);

  // Keeps the first refusal only.
  void Refuse(const DesignField& field, const std::string& why);
  // A refusal of a design that is read but cannot be built: Create's check
  // keeps it as any other, Open's none. A check stops there either way.
  void RefuseToBuild(const DesignField& field, const std::string& why);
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
  // Each name's first pair: a check looks up hundreds of names, in a file
  // that may hold many thousands.
  std::unordered_map<std::string_view, size_t> first_;
  static std::string TooLarge();

  const MessageTexts& messages_;
  int bareLengthUnit_;
  size_t inForceFrom_;
  DesignCheckFor checkFor_;
  std::optional<std::string> fault_;
  MountingLimits mounting_;
};

// The page's "Create tooth pattern" box and the teeth its pattern draws: a
// check box, and with it ticked a whole number of 2 to the `teeth` of the
// part, the `what` of the refusal ("sprocket's").
void CheckTeethToDraw(DesignValueCheck& in, double teeth, const std::string& what);

// The words that end a refusal of a part too large to model.
std::string LargestPartText();

}  // namespace rovindel
