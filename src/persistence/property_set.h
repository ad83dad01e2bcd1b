// The gear property set: how one named property is written in each mode
// (added to the part, rewritten in the part, or put out as a line of the
// open design file), the head properties that open every set, the set
// prefix, and the words the sections share.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace rovindel {

class Program;
struct DesignIdentity;

// A value as the writer hands it over: a text, or a number that the
// property's text and the design file's line are made from.
using PropertyValue = std::variant<std::string, int, double>;

// Type codes, as the writer passes them.
inline const std::string kTypeText = "30";
inline const std::string kTypeNumber = "3";
inline const std::string kTypeYesNo = "11";

// Writes one property. Mode "Update" (any case) sets the part's property,
// "save" puts a line out to the open design file, any other mode adds the
// property to the part with its type code.
void SetCustomInfo(Program& program, const std::string& name, const std::string& typeCode, const PropertyValue& value,
                   const std::string& mode);

// The value as a property's text: a text as it is, a number in the shortest
// decimal form that reads back as it.
std::string PropertyText(const PropertyValue& value);

// A number a design is built from, as the design holds it: the shortest text
// that reads back as that very double, never in exponent form
// ("0.4724409448818898in" for 12 mm, where the page shows "0.4724in"), so
// the design opened again is the design saved.
std::string HeldNumberText(double value);
// The same followed directly by the unit text ("mm", "m ").
std::string HeldLengthText(double value, const std::string& unit);

// One line of a design file, without its line end: the quoted name, a comma
// and the value, quoted unless the type code is "NUM" or the number 3. A
// number goes in its print form, with a sign position before and a blank
// after its digits, every digit that reads back as it.
std::string DesignFileLine(const std::string& name, const std::string& typeCode, const PropertyValue& value);

// Whether the mode, upper-cased, is `upper`.
bool ModeIs(const std::string& mode, std::string_view upper);

// A non-empty prefix gets its closing "." when it lacks one.
void NormalisePrefix(std::string& prefix);

// A fresh identifier for "InternalID": a blank, then r x 1000000 + 1000000
// for the generator's next r in [0, 1).
std::string NewDesignIdentifier(DesignIdentity& identity);

// This program's "Rovindel Build": year, minor and revision joined by ".".
std::string RovindelBuild();

// "Yes" for a ticked check box (1), "No" otherwise.
std::string YesNoWord(int checkValue);

// A stored word's position in its list, matched as the page's lists match a
// text: letter case does not count. None for a word the list lacks; the
// design check refuses such a word, so every reader can rely on it.
std::optional<int> WordPosition(std::string_view value, std::span<const std::string_view> words);
std::optional<int> WordPosition(std::string_view value, std::initializer_list<std::string_view> words);

// True for "Yes", false for "No", in any letter case; none for any other text.
std::optional<bool> YesNoValue(std::string_view value);

// The options window's involute precision by its list index: "Medium",
// "High" or "Low"; empty when no item is chosen.
std::string InvolutePrecisionWord(int listIndex);

// The list index a stored precision word names, letter case apart (any
// other word is Medium's), and the points a flank is drawn with at it.
int InvolutePrecisionIndex(std::string_view word);
int16_t InvolutePrecisionPoints(int listIndex);

// The rule a precision word the list lacks breaks.
inline constexpr const char* kInvolutePrecisionRule = "The involute precision is \"Low\", \"Medium\" or \"High\".";

}  // namespace rovindel
