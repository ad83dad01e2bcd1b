// The circular pattern of a part's tooth cut about the part's axis: every
// builder models one tooth space and leaves the repetition here. The pattern
// is named "Tooth Pattern, " with the counts of the page (for the gear
// property set and later updates) and the part is rebuilt.
#pragma once

#include <optional>
#include <string>

namespace rovindel {

class Program;

// What a pattern repeats: the tooth cut by its name, how many instances, and
// the tooth count that sets the angle between them; and the pattern's name.
struct PatternRequest {
  std::string name;
  std::string toothCut;
  double count = 0;
  double divisor = 0;
  // The middle form of the host's calls cannot pattern a spiral bevel tooth:
  // the designer is told to pattern it by hand.
  bool byHandOnExtensionForm = false;
};

// Each built-in kind's request. A kind without one (a V-belt pulley has no
// teeth) patterns nothing; a kind added from outside patterns in its own
// builder with Pattern_Tooth(program, request).
std::optional<PatternRequest> SpurRequest(const Program& program);
std::optional<PatternRequest> BevelRequest(const Program& program);
std::optional<PatternRequest> SprocketRequest(const Program& program);
std::optional<PatternRequest> TimingPulleyRequest(const Program& program);
std::optional<PatternRequest> WormRequest(const Program& program);
std::optional<PatternRequest> SplineRequest(const Program& program);

// Patterns the tooth cut of the part being built, as its kind asks; a kind
// that asks for none leaves the part alone. The host's date code and major
// version choose among the three forms of its selection and pattern calls.
// An axis or a tooth cut it cannot find by name ends the command with
// error 5 naming it. Afterwards ToothPattern holds the pattern feature's
// name, or nothing when no pattern was made.
void Pattern_Tooth(Program& program);
// The same for a request a builder makes itself.
void Pattern_Tooth(Program& program, const PatternRequest& request);

}  // namespace rovindel
