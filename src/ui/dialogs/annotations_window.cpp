/*
 * Moves the annotation choices between the settings store and the dialog, and starts the insertion
 * of data notes and the deletion of custom properties. The options window's command first stores a
 * part kind, and ShowAnnotationsWindow then wires the handlers and shows the dialog, whose
 * activation reads that kind back. Inserting and deleting work from what the controls hold at that
 * moment, while frmAnnotations_OK writes the controls to the store. The prefix letter is shared by
 * both commands, so the box is refilled with "a" when it is found empty.
 */
#include "ui/dialogs/annotations_window.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/number_entry.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "program/program.h"
#include "reports/data_notes.h"
#include "session/cad_session.h"
#include "support/runtime_error.h"
#include "ui/dialogs/option_setting_texts.h"
#include "ui/dialogs/options_window.h"
#include "ui/main/main_window_settings.h"

namespace rovindel {

namespace {

// The position in this list is the number that gets stored and handed to AddAnnotation, so the
// order must agree with DataNoteKind and with the run of option pages from kSpur to kWorm.
constexpr const char* kKindNames[kDataNoteKindCount] = {"Spur Gear",        "Helical Gear",  "Bevel Gear",
                                                    "Chain Sprocket",   "Gear Belt Pulley", "V Belt Pulley",
                                                    "Worm Gear",        "Internal Spline", "External Spline"};
constexpr int kPartDocument = 1;
constexpr int kDrawingDocument = 3;

// A setting from which no yes or no can be read leaves the box as it stands instead of unticking
// it.
void SetBox(forms::Control& box, const std::string& read) {
  if (const std::optional<bool> ticked = LongContainsTrue(read)) box.SetValue(*ticked ? forms::kChecked : forms::kUnchecked);
}

// The handlers hold references into the program and not copies, so the program must outlive the
// dialog. A click on cmdCancel stores the choices, because it runs frmAnnotations_OK.
void AttachAnnotationsWindow(Program& program) {
  AnnotationsWindowControls& a = program.annotations;
  a.Form_Activate = [&program] { frmAnnotations_Activate(program); };
  a.cmdCancel.Click = [&program] { frmAnnotations_OK(program); };
  a.cmdFinish.Click = [&program] { cmdFinish_Click(program); };
  a.cmdDelete.Click = [&program] { cmdDelete_Click(program); };
  a.txtPreString.LostFocus = [&program] { txtPreString_LostFocus(program); };
  a.txtPreString.KeyPress = [&program](int16_t& key) {
    if (key == forms::kKeyReturn) txtPreString_LostFocus(program);
  };
  a.udPreString.UpClick = [&program] { udPreString_Spin(program, true); };
  a.udPreString.DownClick = [&program] { udPreString_Spin(program, false); };
  a.chkPreString.Click = [&program] { chkPreString_Click(program); };
  // The list is unlocked only while the designer picks from it. A click locks it again, so that
  // the chosen kind can't be typed over.
  a.cmbAvailableParts.DropDown = [&a] { a.cmbAvailableParts.Locked = false; };
  a.cmbAvailableParts.Click = [&a] { a.cmbAvailableParts.Locked = true; };
}

}  // namespace

void ShowAnnotationsWindow(Program& program) {
  // The handlers must be in place before Show, since the stored choices are loaded by the
  // activation handler.
  AttachAnnotationsWindow(program);
  program.annotations.Show(forms::ShowMode::Modal);
  program.annotations.Unload();
}

void cmdInsetAnnotation_Click(Program& program) {
  const int page = program.options.SSTab1.Tab();
  std::string text;
  int kind = 0;
  // The gear, pulley and worm pages follow one another in the order of kKindNames, so the distance
  // from the spur page is the kind: one page after kSpur gives 1, "Helical Gear".
  if (page >= options_page::kSpur && page <= options_page::kWorm) {
    kind = page - options_page::kSpur;
    text = kKindNames[kind];
  } else if (page == options_page::kSplines) {
    const bool external = program.messageBoxes.MsgBox("Is this for an external spline?",
                                                      forms::msgbox::Question | forms::msgbox::YesNo) ==
                          forms::msgbox::Yes;
    kind = static_cast<int>(external ? DataNoteKind::SplineExternal : DataNoteKind::SplineInternal);
    text = kKindNames[kind];
  }
  // The dialog takes no argument for the kind. It reads these two settings when it activates, so
  // they are stored before it opens.
  SaveSetting(program, "Annotation Type", text);
  SaveSetting(program, "Annotation Integer", std::to_string(kind));
  ShowAnnotationsWindow(program);
}

void frmAnnotations_Activate(Program& program) {
  AnnotationsWindowControls& a = program.annotations;
  SetBox(a.chkUpperCase, ReadSetting(program, "Use Upper Case"));
  SetBox(a.chkUseExcel, ReadSetting(program, "Use Excel"));
  SetBox(a.chkPreString, ReadSetting(program, "Use PreString"));
  const std::string prefix = ReadSetting(program, "PreString");
  if (prefix.size() == 2) a.txtPreString.SetText(prefix.substr(0, 1));
  const std::string kindText = ReadSetting(program, "Annotation Type");
  if (kindText.size() > 2) a.cmbAvailableParts.SetText(SettingText(kindText));
  const std::string kindNumber = ReadSetting(program, "Annotation Integer");
  if (kindNumber.size() > 1) {
    const double n = std::nearbyint(StoredNumber(kindNumber));
    // A stored number outside the list chooses nothing rather than failing.
    a.cmbAvailableParts.SetListIndex(n >= 0 && n < a.cmbAvailableParts.ListCount() ? static_cast<int>(n) : -1);
  }
  // Inserting goes by the list index and not by the text, so a box that shows "Spur Gear" is given
  // index 0 to match.
  if (a.cmbAvailableParts.Text() == kKindNames[0]) a.cmbAvailableParts.SetListIndex(0);
  a.cmdDelete.Enabled = a.chkPreString.Value() == forms::kChecked;
}

void frmAnnotations_OK(Program& program) {
  AnnotationsWindowControls& a = program.annotations;
  SaveSetting(program, "Use Upper Case", BoxWord(a.chkUpperCase.Value()));
  SaveSetting(program, "Use Excel", BoxWord(a.chkUseExcel.Value()));
  SaveSetting(program, "Use PreString", BoxWord(a.chkPreString.Value()));
  SaveSetting(program, "PreString", a.txtPreString.Text());
  SaveSetting(program, "Annotation Type", a.cmbAvailableParts.Text());
  // With nothing chosen the index is -1, which activation reads back as no choice.
  SaveSetting(program, "Annotation Integer", std::to_string(a.cmbAvailableParts.ListIndex()));
  a.Unload();
}

void cmdFinish_Click(Program& program) {
  const AnnotationsWindowControls& a = program.annotations;
  // The letter counts only while its box is ticked. Otherwise an empty prefix is passed on,
  // whatever txtPreString holds.
  const std::string prefix = a.chkPreString.Value() == forms::kChecked ? a.txtPreString.Text() : "";
  if (AddAnnotation(program, static_cast<int16_t>(a.cmbAvailableParts.ListIndex()), prefix))
    ReloadOptionsWindow(program);
}

void cmdDelete_Click(Program& program) {
  const std::string prefix = program.annotations.txtPreString.Text() + ".";
  // Without a host there is no document to clean, and nothing to say.
  if (!IgnoreErrors([&] { StartSolidWorks(program); })) return;
  cad::Document* doc = program.session.SWApp->ActiveDoc();
  if (doc == nullptr || (doc->GetType() != kPartDocument && doc->GetType() != kDrawingDocument)) return;
  const std::vector<std::string> names = doc->GetCustomInfoNames2("");
  // Only the first two characters of a name are compared. With the letter "a" the prefix is "a.",
  // so "a.Teeth" matches while "ab.Teeth" and "Teeth" do not.
  const auto matches = [&prefix](const std::string& name) { return name.compare(0, 2, prefix) == 0; };
  int count = 0;
  // The first pass only counts, so that the question can name the number before anything is
  // removed.
  for (const std::string& name : names) count += matches(name) ? 1 : 0;
  const int answer = program.messageBoxes.MsgBox(
      "There are " + std::to_string(count) + " properties to be deleted.  Would you like to continue?",
      forms::msgbox::YesNo);
  // From here the count means deletions that succeeded. It can be lower than the number in the
  // question, and it is reported as 0 when the designer declines.
  count = 0;
  if (answer == forms::msgbox::Yes) {
    for (const std::string& name : names)
      if (matches(name) && doc->DeleteCustomInfo2("", name)) ++count;
  }
  program.messageBoxes.MsgBox(std::to_string(count) + " properties were deleted.", forms::msgbox::Information);
}

void txtPreString_LostFocus(Program& program) {
  forms::Control& box = program.annotations.txtPreString;
  // The empty box is filled before its first character is read. A capital fails the check below:
  // "B" brings the message and the box goes back to "a".
  if (box.Text().empty()) box.SetText("a");
  const char first = box.Text()[0];
  if (first < 'a' || first > 'z') {
    program.messageBoxes.MsgBox("The text must be lower case and between a and z.", forms::msgbox::Information);
    box.SetText("a");
  }
}

void udPreString_Spin(Program& program, bool up) {
  forms::Control& box = program.annotations.txtPreString;
  // An empty box starts at "a" whichever arrow was pressed.
  if (box.Text().empty()) {
    box.SetText("a");
    return;
  }
  const char first = box.Text()[0];
  char next = static_cast<char>(first + (up ? 1 : -1));
  if (up && first == 'z') next = 'a';
  if (!up && first == 'a') next = 'z';
  // The whole text is replaced by the one stepped letter, so "c" stepped up becomes "d".
  box.SetText(std::string(1, next));
}

void chkPreString_Click(Program& program) {
  AnnotationsWindowControls& a = program.annotations;
  // The letter is supplied before Delete is enabled, because the deletion builds its prefix from
  // this box.
  if (a.txtPreString.Text().empty()) a.txtPreString.SetText("a");
  a.cmdDelete.Enabled = a.chkPreString.Value() == forms::kChecked;
}

}  // namespace rovindel
