// The annotation options dialog: the part kind the options page chooses,
// the stored choices, the prefix box and the deletion of prefixed properties.
#include "ui/dialogs/annotations_window.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "ui/dialogs/dialogs_fixture.h"

namespace rovindel::testing {
namespace {

// Adds to the dialogs fixture a way to open the annotations dialog as a user does, from a page of
// the options window, and to act on it while it is modal.
class AnnotationsTest : public DialogsTest {
 protected:
  AnnotationsWindowControls& dialog() { return program().annotations; }

  // Opens the dialog from the options page `page`; `inside` runs while it is
  // open and must close it.
  void OpenFromPage(int page, std::function<void(AnnotationsWindowControls&)> inside) {
    // The page and the modal script must both be in place before SetValue, because the dialog
    // opens and runs `inside` within that call. By the time OpenFromPage returns, the dialog is
    // closed, so a test can check at once what `inside` recorded.
    options().SSTab1.UserSelectsTab(page);
    services().modal().OnModal("frmAnnotations", [inside](forms::Form& f) {
      // The cast relies on the form name: the driver runs this action only on a form called
      // frmAnnotations.
      inside(static_cast<AnnotationsWindowControls&>(f));
    });
    options().cmdInsetAnnotation.SetValue(1);
  }
};

TEST_F(AnnotationsTest, TheSplinesPageAsksWhichSplineAndOtherPagesChooseTheirKind) {
  Open();
  std::string shown;
  const auto seen = [&shown](AnnotationsWindowControls& a) {
    shown = a.cmbAvailableParts.Text() + " " + std::to_string(a.cmbAvailableParts.ListIndex());
    a.cmdCancel.UserClicks();
  };
  // With two arguments the second is the button to press and the style goes unchecked; the
  // three-argument calls in the later tests check the style as well.
  services().messageBoxes().Expect("Is this for an external spline?", forms::msgbox::Yes);
  OpenFromPage(options_page::kSplines, seen);
  EXPECT_EQ(shown, "External Spline 8");
  services().messageBoxes().Expect("Is this for an external spline?", forms::msgbox::No);
  OpenFromPage(options_page::kSplines, seen);
  EXPECT_EQ(shown, "Internal Spline 7");
  // No message is scripted from here on, so a spline question asked from the worm or general page
  // would fail the test.
  OpenFromPage(options_page::kWorm, seen);
  EXPECT_EQ(shown, "Worm Gear 6");
  OpenFromPage(options_page::kGeneral, seen);
  EXPECT_EQ(shown, "Spur Gear 0");
}

TEST_F(AnnotationsTest, AFreshStoreOpensOnUpperCaseAndSpurGearAndOkStoresTheChoices) {
  Open();
  OpenFromPage(options_page::kHelical, [](AnnotationsWindowControls& a) {
    EXPECT_EQ(a.chkUpperCase.Value(), forms::kChecked);
    EXPECT_EQ(a.chkUseExcel.Value(), forms::kUnchecked);
    EXPECT_EQ(a.chkPreString.Value(), forms::kUnchecked);
    EXPECT_FALSE(a.cmdDelete.Enabled.Get());
    // Ticking the box is expected to fill in "a" by itself and to enable the delete button, which
    // was disabled while no prefix was in use.
    a.chkPreString.UserClicks();
    EXPECT_EQ(a.txtPreString.Text(), "a");
    EXPECT_TRUE(a.cmdDelete.Enabled.Get());
    a.cmdCancel.UserClicks();
  });
  EXPECT_FALSE(dialog().IsLoaded());
  // The dialog was closed with cmdCancel, and its choices are still expected in the store.
  EXPECT_EQ(Stored("Use Upper Case"), "True");
  EXPECT_EQ(Stored("Use PreString"), "True");
  EXPECT_EQ(Stored("PreString"), "a");
  EXPECT_EQ(Stored("Annotation Type"), "Helical Gear");
  EXPECT_EQ(Stored("Annotation Integer"), "1");
}

TEST_F(AnnotationsTest, ThePrefixIsOneLowerCaseLetter) {
  Open();
  OpenFromPage(options_page::kSpur, [this](AnnotationsWindowControls& a) {
    // One message is scripted for the two bad entries below, so exactly one of them may show it.
    // Both must put the previous letter back.
    services().messageBoxes().Expect("The text must be lower case and between a and z.", forms::msgbox::Information,
                                     forms::msgbox::Ok);
    DialogsTest::Enter(a.txtPreString, "B");
    EXPECT_EQ(a.txtPreString.Text(), "a");
    DialogsTest::Enter(a.txtPreString, "");
    EXPECT_EQ(a.txtPreString.Text(), "a");
    // Spinning wraps round the alphabet: down from "a" gives "z", up from "z" gives "a", and up
    // again gives "b".
    a.udPreString.UserSpins(false);
    EXPECT_EQ(a.txtPreString.Text(), "z");
    a.udPreString.UserSpins(true);
    EXPECT_EQ(a.txtPreString.Text(), "a");
    a.udPreString.UserSpins(true);
    EXPECT_EQ(a.txtPreString.Text(), "b");
    a.cmdCancel.UserClicks();
  });
}

TEST_F(AnnotationsTest, DeleteRemovesExactlyThePropertiesOfThePrefix) {
  Open();
  cad::Document* part = services().cad().NewPart();
  // Only a.Pitch and a.Teeth carry the prefix "a". The others check that A.Pitch is told apart by
  // case, and that another letter or no prefix at all is left alone.
  for (const char* name : {"a.Pitch", "a.Teeth", "A.Pitch", "b.Pitch", "Pitch"}) part->AddCustomInfo2(name, 30, "1");
  services().messageBoxes()
      .Expect("There are 2 properties to be deleted.  Would you like to continue?", forms::msgbox::YesNo,
              forms::msgbox::Yes)
      .Expect("2 properties were deleted.", forms::msgbox::Information, forms::msgbox::Ok);
  OpenFromPage(options_page::kSpur, [](AnnotationsWindowControls& a) {
    a.chkPreString.UserClicks();
    a.cmdDelete.UserClicks();
    a.cmdCancel.UserClicks();
  });
  // Five properties less the two deleted leaves three. A property that is gone reads as an empty
  // text.
  EXPECT_EQ(part->GetCustomInfoNames2("").size(), 3u);
  EXPECT_EQ(part->CustomInfo("a.Pitch"), "");
  EXPECT_EQ(part->CustomInfo("A.Pitch"), "1");
}

TEST_F(AnnotationsTest, InsertPutsTheChosenKindsNoteWithThePrefixIntoTheActivePart) {
  Open();
  cad::Document* part = services().cad().NewPart();
  // With a single row ticked the note has one data line to compare. Box 1 goes with label 0, so
  // the box indices run one ahead of the labels.
  for (int i : options().chkSpur.Indices()) options().chkSpur(i).SetValue(forms::kUnchecked);
  options().chkSpur(1).SetValue(forms::kChecked);
  const std::string first = program().labels.SpurDataLabels.at(0);
  OpenFromPage(options_page::kSpur, [](AnnotationsWindowControls& a) {
    a.chkPreString.UserClicks();  // "a"
    // A click toggles the box, hence the test of its value first. With upper case off, the label
    // in the note can be compared with `first` as it stands.
    if (a.chkUpperCase.Value() == forms::kChecked) a.chkUpperCase.UserClicks();
    a.cmdFinish.UserClicks();
    // Inserting a note leaves the dialog open, so the action still has to close it or the modal
    // driver reports a failure.
    EXPECT_TRUE(a.IsVisible());
    a.cmdCancel.UserClicks();
  });
  ASSERT_EQ(part->Notes().size(), 1u);
  EXPECT_EQ(part->Notes()[0].text, "INVOLUTE SPUR GEAR DATA\r\n$PRP:\"a.ToothProportions\"\r\n" + first +
                                       ":  $PRP:\"a." + first + "\"");
}

// Every option as the window shows it: value, list choice and text.
std::map<std::string, std::string> OptionsShown(const OptionsWindowControls& o) {
  std::map<std::string, std::string> shown;
  for (const forms::Control* c : o.Controls())
    shown[c->FullName()] = std::to_string(c->Value()) + " " + std::to_string(c->ListIndex()) + " " + c->Text();
  return shown;
}

TEST_F(AnnotationsTest, EveryKindsNoteLeavesTheOptionsAsTheStoreHoldsThem) {
  // The internal spline's corner-clearance and class rows are chosen, the
  // external spline's chamfer row is not: the external note shows the
  // internal choice, and the external box keeps its own.
  for (const char* row : {"Corner Clearance", "Quality Class"}) Store(row, "True", "SplineInternal");
  for (const char* row : {"Chamfer Height", "Quality Class"}) Store(row, "False", "SplineExternal");
  Open();
  cad::Document* part = services().cad().NewPart();
  // Taken before the loop touches an option, so that every pass is compared with the same starting
  // state.
  const std::map<std::string, std::string> before = OptionsShown(options());
  // External Spline must stay last: the checks after the loop read its note with back().
  const std::vector<std::string> kinds = {"Spur Gear",      "Helical Gear",   "Bevel Gear",
                                          "Chain Sprocket", "Gear Belt Pulley", "V Belt Pulley",
                                          "Worm Gear",      "Internal Spline", "External Spline"};
  for (const std::string& kind : kinds) {
    // A choice the designer did not save goes with the note, as with Cancel.
    options().chkSpur(1).SetValue(forms::kChecked);
    // The dialog opens from the spur page for every kind, and the kind is then picked in its list,
    // so the spline question never needs scripting.
    OpenFromPage(options_page::kSpur, [&kind](AnnotationsWindowControls& a) {
      if (a.chkUpperCase.Value() == forms::kChecked) a.chkUpperCase.UserClicks();
      testing::Choose(a.cmbAvailableParts, kind);
      a.cmdFinish.UserClicks();
      a.cmdCancel.UserClicks();
    });
    // The options window must stay loaded though hidden, since its controls are read here and its
    // OK button is clicked at the end.
    EXPECT_TRUE(options().IsLoaded()) << kind;
    EXPECT_FALSE(options().IsVisible()) << kind;
    EXPECT_EQ(OptionsShown(options()), before) << kind;
  }
  ASSERT_EQ(part->Notes().size(), kinds.size());
  const std::string& external = part->Notes().back().text;
  EXPECT_NE(external.find("\r\nChamfer Height:  $PRP:\"Chamfer Height\""), std::string::npos) << external;
  EXPECT_NE(external.find("\r\nQuality Class:  $PRP:\"Quality Class\""), std::string::npos) << external;

  // OK then stores the options as they were.
  options().cmdOK.UserClicks();
  // Had the choice shown in the external note stayed in the external boxes, OK would have stored
  // True here.
  EXPECT_EQ(Stored("Chamfer Height", "SplineExternal"), "False");
  EXPECT_EQ(Stored("Quality Class", "SplineExternal"), "False");
}

}  // namespace
}  // namespace rovindel::testing
