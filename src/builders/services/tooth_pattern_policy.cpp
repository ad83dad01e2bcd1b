/*
 * Combines the page's wish with the inquiry option to decide whether to pattern, asking the
 * designer only where the option calls for it.
 */
#include "builders/services/tooth_pattern_policy.h"

#include "program/program.h"
#include "session/status_panel.h"
#include "support/int16.h"

namespace rovindel {

namespace {

enum PatternPolicy : int16_t { kNeverAsk = 0, kAlwaysAsk = 1, kAskAboveLimit = 2 };

bool DesignerAgrees(Program& program) {
  using namespace forms::msgbox;
  return program.messageBoxes.MsgBox(program.messages.strMsgToothPatternWait,
                                     OkCancel | Question | SystemModal | SetForeground) == Ok;
}

}  // namespace

bool DoCreatePattern(Program& program, int16_t intLocal, int16_t Teeth) {
  PauseGearAVI(program);
  bool make = false;
  // Any value other than 1 means no, without a question.
  if (intLocal == 1) {
    switch (program.optionValues.ToothPatternInquiry) {
      case kNeverAsk:
        make = true;
        break;
      case kAlwaysAsk:
        make = DesignerAgrees(program);
        break;
      case kAskAboveLimit:
        // The limit itself does not ask: with a limit of 30, 30 teeth are patterned at once and 31
        // bring up the question.
        make = Teeth > program.optionValues.MinimumInquiry ? DesignerAgrees(program) : true;
        break;
      // An option value outside the three policies makes no pattern.
      default:
        break;
    }
  }
  if (make) ShowGearAVI(program, "Creating Pattern");
  return make;
}

bool DoCreatePattern(Program& program, const ToothPatternChoice& choice) {
  return DoCreatePattern(program, static_cast<int16_t>(choice.Create ? 1 : 0), ToInt16(choice.Count));
}

}  // namespace rovindel
