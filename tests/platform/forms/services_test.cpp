// The toolkit services as the tests script them: message boxes, common
// dialogs with the cancel error, and the clipboard.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/forms/clipboard.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/message_boxes.h"
#include "support/runtime_error.h"
#include "support/scripted_common_dialogs.h"
#include "support/scripted_message_boxes.h"

namespace rovindel::forms {
namespace {

using testing::ScriptedCommonDialogs;
using testing::ScriptedMessageBoxes;

TEST(MessageBoxTest, ScriptedMessagesAreAnsweredInOrder) {
  ScriptedMessageBoxes boxes;
  boxes.Expect("Save changes?", msgbox::YesNoCancel | msgbox::Question, msgbox::No)
      .Expect("Finished.", msgbox::Ok);
  EXPECT_EQ(boxes.MsgBox("Save changes?", msgbox::YesNoCancel | msgbox::Question), msgbox::No);
  EXPECT_EQ(boxes.MsgBox("Finished."), msgbox::Ok);
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[0].title, "Rovindel");
}

TEST(MessageBoxTest, AnUnexpectedMessageFailsTheTestAndShowsItsText) {
  ScriptedMessageBoxes boxes;
  EXPECT_NONFATAL_FAILURE(boxes.MsgBox("Multi-Strand chain not available for #41 chain."),
                          "Unexpected message box: \"Multi-Strand chain not available for #41 chain.\"");

  boxes.Expect("Please enter a number.");
  EXPECT_NONFATAL_FAILURE(boxes.MsgBox("Invalid number of teeth entered."),
                          "Unexpected message box: \"Invalid number of teeth entered.\"");
  EXPECT_NONFATAL_FAILURE(boxes.VerifyAllShown(), "Expected message box never shown: \"Please enter a number.\"");
}

TEST(MessageBoxTest, WrongStyleOrAnAnswerTheBoxDoesNotOfferFails) {
  ScriptedMessageBoxes boxes;
  boxes.Expect("Helic angle must be between 0 and 75 deg.", msgbox::Exclamation, msgbox::Ok);
  EXPECT_NONFATAL_FAILURE(boxes.MsgBox("Helic angle must be between 0 and 75 deg.", msgbox::OkOnly), "has style 0");
  boxes.Expect("Continue?", msgbox::Yes);
  EXPECT_NONFATAL_FAILURE(boxes.MsgBox("Continue?", msgbox::OkCancel), "offers no button");
}

TEST(MessageBoxTest, DefaultAnswerIsTheDefaultButtonOfTheSet) {
  const struct {
    int style, answer;
  } cases[] = {
      {msgbox::OkOnly, msgbox::Ok},
      {msgbox::YesNoCancel, msgbox::Yes},
      {msgbox::YesNoCancel | msgbox::DefaultButton3, msgbox::Cancel},
      {msgbox::YesNo | msgbox::DefaultButton2 | msgbox::Critical, msgbox::No},
      {msgbox::RetryCancel | msgbox::DefaultButton3, msgbox::Retry},  // no third button: the first
  };
  for (const auto& c : cases) EXPECT_EQ(msgbox::DefaultAnswer(c.style), c.answer) << "style " << c.style;
}

TEST(CommonDialogTest, AChoiceSetsTheFileNameAndACancelIsError32755WhenAsked) {
  ScriptedCommonDialogs dialogs;
  CommonDialog cdb("cdbOpenSave");
  cdb.Filter = "Design files (*.rvd)|*.rvd";
  cdb.CancelError = true;

  dialogs.ExpectOpen("/home/designer/gears/pinion.rvd");
  cdb.ShowOpen(dialogs);
  EXPECT_EQ(cdb.FileName, "/home/designer/gears/pinion.rvd");
  EXPECT_EQ(cdb.FileTitle, "pinion.rvd");
  ASSERT_EQ(dialogs.Requests().size(), 1u);
  EXPECT_EQ(dialogs.Requests()[0].filter, "Design files (*.rvd)|*.rvd");

  dialogs.ExpectSaveCancelled();
  try {
    cdb.ShowSave(dialogs);
    FAIL() << "a cancel with CancelError set must raise";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), err::CancelPressed);
  }
  EXPECT_EQ(cdb.FileName, "/home/designer/gears/pinion.rvd") << "a cancel leaves the last choice";

  cdb.CancelError = false;
  dialogs.ExpectPrinter(false);
  EXPECT_NO_THROW(cdb.ShowPrinter(dialogs));
}

TEST(CommonDialogTest, AnUnexpectedDialogFailsAndIsCancelled) {
  ScriptedCommonDialogs dialogs;
  CommonDialog cdb("cdbOpenSave");
  cdb.FileName = "kept.rvd";
  EXPECT_NONFATAL_FAILURE(cdb.ShowOpen(dialogs), "Unexpected open dialog");
  EXPECT_EQ(cdb.FileName, "kept.rvd");
}

TEST(ClipboardTest, HoldsOneThingAtATime) {
  MemoryClipboard clipboard;
  clipboard.SetImage(Image{2, 1, {0xFF000000u, 0xFFFFFFFFu}});
  clipboard.SetText("D1@Sketch1");
  EXPECT_EQ(clipboard.GetText(), "D1@Sketch1");
  EXPECT_TRUE(clipboard.GetImage().empty());
  clipboard.Clear();
  EXPECT_EQ(clipboard.GetText(), "");
}

}  // namespace
}  // namespace rovindel::forms
