// A settings file that cannot take a write: every command that writes a
// setting says so once, naming the file and the reason, and the store's
// memory stays as the file holds it.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/settings/settings_store.h"
#include "support/temp_dir.h"
#include "ui/dialogs/dialogs_fixture.h"
#include "ui/dialogs/options_pages.h"
#include "ui/main/units_menu.h"
#include "ui/main/update_check.h"

namespace rovindel::testing {
namespace {

// The real calls, but for a rename that fails while writes are blocked,
// as on a file system turned read-only.
class BlockableFileSystem : public FileSystemCalls {
 public:
  // A failing rename gives its reason through errno, and EROFS is what puts "Read-only file
  // system" at the end of the expected message. Only this step fails; the other calls stay real.
  int Rename(const char* from, const char* to) const override {
    if (blocked) {
      errno = EROFS;
      return -1;
    }
    return FileSystemCalls::Rename(from, to);
  }
  // Switched after the store has been built, which works because the store calls this same object
  // and not a copy.
  bool blocked = false;
};

class SettingsNotSavedTest : public DialogsTest {
 protected:
  SettingsNotSavedTest()
      : file_(folder_.path() / "settings.ini"),
        store_(file_, nullptr, calls_),
        program_(ProgramServices{.settings = store_,
                                 .messageBoxes = &services().messageBoxes(),
                                 .dialogs = &services().dialogs(),
                                 .windows = &services().modal()}) {
    // Opened while writes still work, so the start-up's own save succeeds and the memory and the
    // file begin alike.
    Open(program_);
  }

  void BlockWrites() { calls_.blocked = true; }
  void UnblockWrites() { calls_.blocked = false; }

  std::string Message() const {
    return "The settings were not saved. Cannot write " + file_.string() + ": renaming failed: Read-only file system";
  }

  // What the next session would read.
  std::string InFile(const std::string& name) {
    // A second store on the same path sees only what reached the disk, not what store_ holds in
    // memory.
    FileSettingsStore again(file_);
    return again.GetText(Hive::LocalMachine, kProgramKey, name);
  }
  std::string InMemory(const std::string& name) { return store_.GetText(Hive::LocalMachine, kProgramKey, name); }

  // The order matters: members are built from top to bottom, and each of the later ones uses those
  // above it, the path the folder, the store the path and the calls, the program the store.
  TempDir folder_;
  BlockableFileSystem calls_;
  std::filesystem::path file_;
  FileSettingsStore store_;
  Program program_;
};

TEST_F(SettingsNotSavedTest, ApplyAndOkSayItOnceAndKeepTheWindowOpen) {
  OptionsWindowControls& o = program_.options;
  o.Show(forms::ShowMode::Modeless);
  const std::string before = InFile("Hide Sketch");
  // Without this the later checks could not tell a memory that was put back from one that never
  // matched the file.
  ASSERT_EQ(InMemory("Hide Sketch"), before);
  o.chkHideSketch.UserClicks();
  BlockWrites();
  // Both buttons try to save the same pending change. OK must not close the window after a
  // failure, or the designer would lose the chance to try again.
  for (forms::Control* button : {&o.cmdApply, &o.cmdOK}) {
    SCOPED_TRACE(button->Name());
    services().messageBoxes().Expect(Message(), forms::msgbox::Exclamation, forms::msgbox::Ok);
    button->UserClicks();
    services().messageBoxes().VerifyAllShown();
    EXPECT_TRUE(o.IsVisible());
    EXPECT_EQ(InMemory("Hide Sketch"), before);
    EXPECT_EQ(InFile("Hide Sketch"), before);
  }
  // Once the file can be written again, OK saves and closes.
  UnblockWrites();
  // The box is still ticked from before the failures, so this save stores "True" without another
  // click.
  o.cmdOK.UserClicks();
  EXPECT_FALSE(o.IsVisible());
  EXPECT_EQ(InFile("Hide Sketch"), "True");
}

// The unit is in force in the menu and the design although it could not be stored; only the
// setting keeps its old value.
TEST_F(SettingsNotSavedTest, TheUnitsCommandSaysItAndKeepsTheNewUnit) {
  const std::string before = InFile("RV Units");
  BlockWrites();
  services().messageBoxes().Expect(Message(), forms::msgbox::Exclamation, forms::msgbox::Ok);
  AttachUnitsMenu(program_);
  program_.main.mnuUnit(3).FireClick();
  EXPECT_TRUE(program_.main.mnuUnit(3).Checked.Get());
  EXPECT_EQ(program_.design.units.strUnit, "in");
  EXPECT_EQ(InMemory("RV Units"), before);
  EXPECT_EQ(InFile("RV Units"), before);
}

TEST_F(SettingsNotSavedTest, TheUpdateNoticesBoxSaysItToo) {
  const std::string before = InFile("NewVersion");
  program_.blnFullReleaseAvailable = true;
  AttachUpdateAvailableWindow(program_);
  BlockWrites();
  // Two messages are expected in one visit: the usual note about the reminder and the failed save.
  // The second must not take the place of the first.
  services().modal().OnModal("frmUpdateAvailable", [this](forms::Form&) {
    services().messageBoxes().Expect("You can reset this reminder in the options menu.", forms::msgbox::Information,
                                     forms::msgbox::Ok);
    services().messageBoxes().Expect(Message(), forms::msgbox::Exclamation, forms::msgbox::Ok);
    program_.updateAvailable.chkDontShowAgain.UserClicks();
    program_.updateAvailable.cmdOK.UserClicks();
  });
  program_.updateAvailable.Show(forms::ShowMode::Modal);
  EXPECT_EQ(InMemory("NewVersion"), before);
  EXPECT_EQ(InFile("NewVersion"), before);
}

}  // namespace
}  // namespace rovindel::testing
