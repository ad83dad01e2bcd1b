// What the desktop keeps across a designer's steps: the options window after
// a data note, the Update item after a refused update, and a part's mounting
// across page and member switches.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "controls/annotations_window_controls.h"
#include "controls/options_window_controls.h"
#include "desktop/desktop_host.h"
#include "desktop/desktop_windows.h"
#include "desktop/document_view.h"
#include "desktop/form_view.h"
#include "desktop/host_window.h"
#include "desktop/modal_dialogs.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "platform/settings/settings_store.h"
#include "program/program.h"
#include "records/main_window_page.h"
#include "support/designer_input.h"
#include "support/scoped_environment.h"
#include "support/temp_dir.h"
#include "ui/main/main_window_settings.h"

namespace rovindel::desktop {
namespace {

// Without it the spline-point question writes a workbook and opens it.
const std::string kSplinePointQuestion =
    "Would you like to create an excel sheet with spline point data?\n\n"
    "Cancel does not stop the work: like No, it goes on drawing the tooth without the sheet.";

// The desktop program over settings in memory, with the designer's home in
// a scratch folder so nothing it writes outlives the test.
class KeptStateView : public ::testing::Test {
 protected:
  KeptStateView() {
    host.Show();
    SaveSetting(program(), "RV Units", " 3");
  }

  Program& program() { return host.program(); }
  MainWindowControls& main() { return host.program().main; }
  FormView& View(forms::Form& form) { return host.Windows().ViewOf(form); }
  template <typename W>
  W* Widget(forms::Form& form, const forms::Control& control) {
    W* widget = qobject_cast<W*>(View(form).WidgetOf(control));
    EXPECT_NE(widget, nullptr) << control.FullName();
    return widget;
  }
  void Click(forms::Form& form, const forms::Control& control) {
    QTest::mouseClick(Widget<QAbstractButton>(form, control), Qt::LeftButton);
  }
  void OpenMainWindow() { host.Window().Window().findChild<QAction*>("Rovindel@Tessivane")->trigger(); }
  QAction* MenuItem(const forms::Control& item) { return View(main()).ActionOf(item); }
  void ShowPage(int page) { Widget<QTabWidget>(main(), main().SSTab1)->setCurrentIndex(page); }
  void TypeInto(forms::Form& form, const forms::Control& control, const QString& text) {
    QLineEdit* field = Widget<QLineEdit>(form, control);
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
  }
  // A choice in a list as a click on its item makes it.
  void ChooseIn(forms::Form& form, const forms::Control& list, const QString& item) {
    QComboBox* box = Widget<QComboBox>(form, list);
    box->showPopup();
    box->hidePopup();
    const int index = box->findText(item);
    ASSERT_GE(index, 0) << item.toStdString();
    box->setCurrentIndex(index);
    emit box->activated(index);
  }
  // Create on the shown page; the part it built is the active document.
  cad::Document* Create() {
    Click(main(), main().cmdDraw);
    return host.Cad().ActiveDoc();
  }
  // Every box of the options window, ticked or not, as the window shows it.
  std::map<QString, bool> OptionBoxesShown() {
    std::map<QString, bool> shown;
    for (const QCheckBox* box : View(program().options).Window().findChildren<QCheckBox*>())
      shown[box->objectName()] = box->isChecked();
    return shown;
  }

  testing::TempDir home;
  testing::ScopedEnvironment homeFolder{"HOME", home.path().string()};
  testing::ScopedEnvironment userDirs{"XDG_CONFIG_HOME", (home / ".config").string()};
  MemorySettingsStore settings;
  DesktopHost host{settings};
};

TEST_F(KeptStateView, AnExternalSplineNoteLeavesTheOptionsWindowAsStored) {
  // The internal spline's corner-clearance and class rows are chosen, the
  // external's chamfer and class rows are not: the external note shows the
  // internal choice, and the external boxes keep their own.
  for (const char* row : {"Corner Clearance", "Quality Class"}) SaveSetting(program(), row, "True", "SplineInternal");
  for (const char* row : {"Chamfer Height", "Quality Class"}) SaveSetting(program(), row, "False", "SplineExternal");
  OpenMainWindow();
  cad::Document* part = host.Cad().NewPart();
  OptionsWindowControls& options = program().options;
  std::map<QString, bool> stored;
  bool noteOpened = false;
  {
    testing::ModalAnswerer answerOptions([&](QWidget&) {
      Widget<QTabWidget>(options, options.SSTab1)->setCurrentIndex(options_page::kSpur);
      stored = OptionBoxesShown();
      // A choice the designer has not saved.
      Click(options, options.chkSpur(1));
      ASSERT_NE(OptionBoxesShown(), stored) << "the tick shows";
      testing::ModalAnswerer answerNote([&](QWidget&) {
        noteOpened = true;
        AnnotationsWindowControls& note = program().annotations;
        if (note.chkUpperCase.Value() == forms::kChecked) Click(note, note.chkUpperCase);
        ChooseIn(note, note.cmbAvailableParts, "External Spline");
        Click(note, note.cmdFinish);
        Click(note, note.cmdCancel);
      });
      Click(options, options.cmdInsetAnnotation);
    });
    MenuItem(main().Options)->trigger();
  }
  ASSERT_TRUE(noteOpened);
  EXPECT_FALSE(View(options).Window().isVisible()) << "the options window closes with the note";

  ASSERT_EQ(part->Notes().size(), 1u);
  const std::string& text = part->Notes().back().text;
  EXPECT_NE(text.find("\r\nChamfer Height:  $PRP:\"Chamfer Height\""), std::string::npos) << text;
  EXPECT_NE(text.find("\r\nQuality Class:  $PRP:\"Quality Class\""), std::string::npos) << text;

  // Opened again, the window shows the store: the unsaved tick is gone and
  // the external boxes are not the internal ones.
  std::map<QString, bool> reopened;
  {
    testing::ModalAnswerer answerOptions([&](QWidget&) {
      reopened = OptionBoxesShown();
      Click(options, options.cmdCancel);
    });
    MenuItem(main().Options)->trigger();
  }
  ASSERT_FALSE(stored.empty());
  EXPECT_EQ(reopened, stored);
}

TEST_F(KeptStateView, UpdateOfAKindWithNoPartUpdateSaysSoAndDisablesUpdate) {
  testing::ModalRecorder dialogs;
  dialogs.Answer(kSplinePointQuestion, QMessageBox::No);
  OpenMainWindow();
  cad::Document* part = Create();
  ASSERT_NE(part, nullptr) << ::testing::PrintToString(dialogs.Seen());
  MenuItem(main().mnuLink)->trigger();
  QAction* update = MenuItem(main().mnuUpdate);
  ASSERT_TRUE(update->isEnabled()) << "Link leaves the part to update";

  part->SetCustomInfo("ProductType", "Sprockets");
  const size_t seenBefore = dialogs.Seen().size();
  update->trigger();
  const std::vector<std::string> seen(dialogs.Seen().begin() + static_cast<std::ptrdiff_t>(seenBefore),
                                      dialogs.Seen().end());
  EXPECT_EQ(seen, std::vector<std::string>{"Updating Sprockets is not available in this version of Rovindel."});
  EXPECT_FALSE(update->isEnabled());
}

TEST_F(KeptStateView, AGearsKeyedMountingSurvivesPageAndMemberSwitchesAndIsBuilt) {
  testing::ModalRecorder dialogs;
  dialogs.Answer(kSplinePointQuestion, QMessageBox::No);
  OpenMainWindow();
  MainWindowControls& w = main();
  auto showSpurMember = [&](bool gear) {
    ShowPage(kSpurPage);
    if (program().design.active.blnGearActive != gear) Click(w, w.cmdGearActive);
  };
  auto showBevelMember = [&](bool gear) {
    ShowPage(kBevelPage);
    if (program().design.active.blnBevelGearActive != gear) Click(w, w.cmdBevelGearActive);
  };
  // The bevel members a plain bore, so a style shown for them is not the
  // spur gear's.
  for (bool gear : {false, true}) {
    showBevelMember(gear);
    ShowPage(kMountingPage);
    ChooseIn(w, w.cmbKeySeat, "None");
  }
  showSpurMember(true);
  ShowPage(kMountingPage);
  ChooseIn(w, w.cmbKeySeat, "ANSI standard square keyway");
  TypeInto(w, w.txtBore(2), "0.75");
  ASSERT_EQ(w.cmbKeySeat.ListIndex(), 1);
  ASSERT_EQ(w.txtBore(2).Text(), "0.7500in");

  // Each member and page the designer may pass through before coming back;
  // a bevel member switch straight after the spur page shows the bevel
  // member's style while the spur page is the one last left.
  showSpurMember(true);
  showBevelMember(false);
  showBevelMember(true);
  ShowPage(kMountingPage);
  showSpurMember(false);
  ShowPage(kMountingPage);
  ShowPage(kSprocketPage);
  ShowPage(kMountingPage);
  showSpurMember(true);
  ShowPage(kMountingPage);

  EXPECT_EQ(Widget<QComboBox>(w, w.cmbKeySeat)->currentText().toStdString(), "ANSI standard square keyway");
  EXPECT_EQ(Widget<QLineEdit>(w, w.txtBore(2))->text().toStdString(), "0.7500in");

  ShowPage(kSpurPage);
  cad::Document* part = Create();
  ASSERT_NE(part, nullptr) << ::testing::PrintToString(dialogs.Seen());
  std::vector<std::string> names;
  for (const auto& feature : part->Features()) names.push_back(feature->Name());
  const bool keyed = std::any_of(names.begin(), names.end(), [](const std::string& name) {
    return name.starts_with("0.7500in Bore, ") && name.ends_with(" Key");
  });
  EXPECT_TRUE(keyed) << ::testing::PrintToString(names);
}

// "200" typed as the V-belt pitch diameter in millimetres, with no Enter,
// then Units > Inches from the menu bar: the pulley is 200 mm across, shown
// in inches, not 200 in.
TEST_F(KeptStateView, ANumberTypedBeforeTheUnitsMenuIsInTheUnitItWasTypedIn) {
  testing::ModalRecorder dialogs;
  SaveSetting(program(), "RV Units", " 0");
  OpenMainWindow();
  MainWindowControls& w = main();
  ShowPage(kVBeltPage);
  QLineEdit* field = Widget<QLineEdit>(w, w.txtPulleyPitch);
  field->selectAll();
  QTest::keyClicks(field, "200");
  MenuItem(w.mnuUnit(3))->trigger();
  EXPECT_NEAR(program().design.vBelt.PulleyPitchDiameter, 200 / 25.4, 1e-12);
  EXPECT_EQ(field->text().toStdString(), "7.8740in");
  EXPECT_TRUE(dialogs.Seen().empty()) << ::testing::PrintToString(dialogs.Seen());
}

}  // namespace
}  // namespace rovindel::desktop
