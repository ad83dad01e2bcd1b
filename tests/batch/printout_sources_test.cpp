// The printouts of `rovindel build` take what the pages show from the values
// the program keeps of them, never from a control: each control here shows
// one thing and the kept value another, and the printout follows the value.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "batch/timing_belt_printout.h"
#include "batch/v_belt_printout.h"
#include "batch/worm_printout.h"
#include "program/program.h"
#include "support/test_program.h"

namespace rovindel {
namespace {

// Runs one table of cases through three printers. For each case a setup writes the controls and
// the design fields of a new program, the printer writes to a string stream, and the text is
// searched for the expected lines.
TEST(PrintoutSources, EachPrintoutFollowsTheKeptValuesWhereTheControlsSayOtherwise) {
  using Arrange = void (*)(Program&);
  using Print = void (*)(const Program&, const PrintUnit&, std::ostream&);
  // The setups capture nothing, which is what lets them convert to plain function pointers.
  const struct {
    const char* what;
    Arrange setup;
    Print print;
    const char* expected;  // lines the printout holds
  } cases[] = {
      {"the timing belt's letter and width",
       [](Program& p) {
         // Controls are set before the design fields, so the kept values stand even if setting a
         // control writes to them.
         p.main.cmbGearBeltLetter.SetText("XL");
         p.main.cmbGearBeltWidth.SetText("025");
         p.design.gearBelt.Belt = "H";
         p.design.gearBelt.BeltWidth = "100";
       },
       PrintTimingBeltPulley, "  Belt:                         H\n  Belt width:                   100\n"},
      {"a Poly-V section kept, the list showing a V-belt's",
       [](Program& p) {
         p.main.cmbVBeltPulleys.SetText("A Pulley");
         p.main.chkDeepGroove.SetValue(forms::kUnchecked);
         p.design.vBelt.Section = "J Poly-V Pulley";
       },
       PrintVBeltPulley, "Belt Pulleys: Poly-V pulley, lengths in inches\n  Section:                      J Poly-V Pulley\n"},
      {"deep grooves kept, the box clear",
       [](Program& p) {
         p.main.cmbVBeltPulleys.SetText("J Poly-V Pulley");
         p.main.chkDeepGroove.SetValue(forms::kUnchecked);
         p.design.vBelt.Section = "3V Pulley";
         p.design.vBelt.DeepGroove = true;
       },
       PrintVBeltPulley, "Belt Pulleys: V-belt pulley, lengths in inches\n  Section:                      3V Pulley, deep grooves\n"},
      {"the worm only kept, the set's button chosen",
       [](Program& p) {
         p.main.optWormCreate(0).SetValue(1);
         // The numbers follow the button indexes: 1 is the worm alone, 2 the gear alone, while
         // button 0 is the set.
         p.design.worm.WormMembers = 1;
       },
       PrintWormSet, "Worm Gears: worm built, lengths in inches\n"},
      {"the gear only kept, the worm's button chosen",
       [](Program& p) {
         p.main.optWormCreate(1).SetValue(1);
         p.design.worm.WormMembers = 2;
       },
       PrintWormSet, "Worm Gears: worm gear built, lengths in inches\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new program for each case keeps one setup's values, such as DeepGroove = true, out of the
    // next.
    testing::TestProgram t;
    t->design.units.UnitsPerInch = 1;
    c.setup(*t);
    std::ostringstream out;
    c.print(*t, InchUnit(), out);
    // Expected lines must appear together, padding and line breaks included; a miss prints the
    // whole printout and the loop goes on.
    EXPECT_NE(out.str().find(c.expected), std::string::npos) << out.str();
  }
}

}  // namespace
}  // namespace rovindel
