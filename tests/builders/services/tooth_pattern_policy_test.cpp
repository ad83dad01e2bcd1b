// Whether the tooth pattern is made: the page's box, the options' policy and
// the designer's answer, and what the status panel says afterwards.
#include "builders/services/tooth_pattern_policy.h"

#include <gtest/gtest.h>

#include "platform/cad/application.h"
#include "session/status_panel.h"
#include "support/test_program.h"

namespace rovindel {
namespace {

// Runs DoCreatePattern over a table of page box, policy, tooth limit and tooth count, with a fresh
// program, status panel and part for each row. A row passes when the returned decision matches and
// the working label reads "Creating Pattern" for yes or "Paused...." for no, whether the no came
// from the box, the policy or the designer.
TEST(ToothPatternPolicy, BoxPolicyLimitAndAnswer) {
  using namespace forms::msgbox;
  const std::string question =
      "You have selected 'Create Tooth Pattern'.  Please be patient, this may require some time.";
  const struct {
    const char* what;
    // Policy 2 compares teeth with the limit: at a limit of 20, 20 teeth pass unasked and 21 raise
    // the question. A box value of 2 counts as not ticked, like 0.
    int16_t box, policy, limit, teeth;
    bool asked;
    int answer;
    bool make;
  } cases[] = {
      {"policy 0 never asks", 1, 0, 0, 500, false, Ok, true},
      {"policy 1 asks, OK", 1, 1, 0, 10, true, Ok, true},
      {"policy 1 asks, Cancel", 1, 1, 0, 10, true, Cancel, false},
      {"policy 2 at the limit", 1, 2, 20, 20, false, Ok, true},
      {"policy 2 above the limit", 1, 2, 20, 21, true, Ok, true},
      {"policy 2 above the limit, Cancel", 1, 2, 20, 21, true, Cancel, false},
      {"unknown policy", 1, 3, 0, 10, false, Ok, false},
      {"box not ticked, policy 0", 0, 0, 0, 10, false, Ok, false},
      {"box not ticked, policy 1", 0, 1, 0, 10, false, Ok, false},
      {"box greyed, policy 2", 2, 2, 0, 10, false, Ok, false},
  };
  for (const auto& c : cases) {
    testing::TestProgram program;
    AttachStatusPanel(*program);
    program->messages.strMsgToothPatternWait = question;
    program->session.SWDoc = program.cad().NewPart();
    program->optionValues.ToothPatternInquiry = c.policy;
    program->optionValues.MinimumInquiry = c.limit;
    // The answer matters just in rows marked asked; elsewhere its Ok is filler.
    if (c.asked) program.messageBoxes().Expect(question, OkCancel | Question | SystemModal | SetForeground, c.answer);
    EXPECT_EQ(DoCreatePattern(*program, c.box, c.teeth), c.make) << c.what;
    EXPECT_EQ(program->main.lblWorking.Caption(), c.make ? "Creating Pattern" : "Paused....") << c.what;
  }
}

}  // namespace
}  // namespace rovindel
