#include "platform/forms/message_boxes.h"

namespace rovindel::forms::msgbox {

namespace {

// The buttons of each set, left to right.
struct ButtonSet {
  int count;
  int answers[3];
};

ButtonSet ButtonsOf(int style) {
  switch (Buttons(style)) {
    case OkCancel: return {2, {Ok, Cancel, 0}};
    case AbortRetryIgnore: return {3, {Abort, Retry, Ignore}};
    case YesNoCancel: return {3, {Yes, No, Cancel}};
    case YesNo: return {2, {Yes, No, 0}};
    case RetryCancel: return {2, {Retry, Cancel, 0}};
    default: return {1, {Ok, 0, 0}};
  }
}

}  // namespace

int DefaultAnswer(int style) {
  const ButtonSet set = ButtonsOf(style);
  int which = 0;
  if ((style & DefaultButton3) != 0) which = 2;
  else if ((style & DefaultButton2) != 0) which = 1;
  return set.answers[which < set.count ? which : 0];
}

bool Offers(int style, int answer) {
  const ButtonSet set = ButtonsOf(style);
  for (int i = 0; i < set.count; ++i)
    if (set.answers[i] == answer) return true;
  return false;
}

}  // namespace rovindel::forms::msgbox
