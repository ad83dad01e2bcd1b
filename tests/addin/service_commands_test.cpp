// The main window's service commands as the add-in binds them: the help
// pages, Exit, the window captures and printing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "addin/available_builders.h"
#include "addin/window_commands.h"
#include "builders/services/keep_on_top.h"
#include "support/recording_desktop.h"
#include "support/temp_dir.h"
#include "support/test_program.h"
#include "support/written_file_message.h"
#include "ui/main/main_window_settings.h"

namespace rovindel::testing {
namespace {

// Clicks the help, exit, capture and print controls of a loaded window and checks what reaches the
// desktop, the printer, the clipboard and the disk. The fixture hands the program recording
// services and a shellOpen that logs each target, then loads the window with its commands, which
// has to precede any click. Because the services refer back to fixture members, a test can switch
// in a failure between two clicks. Messages and file dialogs are scripted before the click that
// brings them up.
const std::filesystem::path kProgramFolder = ROVINDEL_PROGRAM_FOLDER;

// Binary mode keeps picture bytes from being translated as line ends. A file that cannot be opened
// gives an empty string, so callers see a missing file as missing content.
std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Shifts in four bytes, highest first: 00 00 03 20 gives 3 * 256 + 32 = 800. The cast to unsigned
// char matters, since a byte of 0x80 or more could otherwise be sign-extended and set the upper
// bits. The caller makes sure that four bytes exist from the position given.
uint32_t BigEndian(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// A PNG file of the size given: its signature, and its header chunk first.
void ExpectPng(const std::filesystem::path& file, int width, int height) {
  const std::string bytes = ReadAll(file);
  // The signature takes 8 bytes and the whole header chunk 25, together 33, so the offsets read
  // below exist. The chunk's type stands at 12, the width at 16 and the height at 20. A failed
  // ASSERT leaves only this helper, and the calling test goes on.
  ASSERT_GT(bytes.size(), 33u) << file;
  EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8)) << file;
  EXPECT_EQ(bytes.substr(12, 4), "IHDR");
  EXPECT_EQ(BigEndian(bytes, 16), static_cast<uint32_t>(width));
  EXPECT_EQ(BigEndian(bytes, 20), static_cast<uint32_t>(height));
}

class ServiceCommandsTest : public ::testing::Test {
 protected:
  ServiceCommandsTest()
      : t_([this](ProgramServices& s) {
          // Taken from folder_ when the program is set up; changing folder_ afterwards does not
          // reach this program.
          s.programFolder = folder_;
          s.documentsFolder = temp_.path() / "documents";
          // The target is logged before the hook runs and even when the answer is false, so
          // opened_ lists attempts, not successes. opens_ is read at each call, so a test can
          // change it midway.
          s.shellOpen = [this](const std::string& target) {
            opened_.push_back(target);
            // Calling an empty std::function throws, and most tests set no hook.
            if (onOpen_) onOpen_();
            return opens_;
          };
          // The program gets pointers to the fixture's own recorders, so a failure set in a test
          // acts on the next command and the results can be read here.
          s.capture = &capture_;
          s.printing = &printing_;
        }) {
    LoadMainWindowWithCommands(*t_);
  }

  Program& program() { return *t_; }
  MainWindowControls& window() { return t_->main; }

  std::filesystem::path folder_ = kProgramFolder;
  RecordingCapture capture_;
  RecordingPrinting printing_;
  std::vector<std::string> opened_;
  std::function<void()> onOpen_;
  bool opens_ = true;  // whether the desktop has a program for what it is handed
  TempDir temp_;
  // Declared last: the set-up function uses the members above, which therefore exist before the
  // program and are destroyed after it.
  TestProgram t_;
};

TEST_F(ServiceCommandsTest, HelpTopicsAndTutorialOpenTheInstalledPages) {
  // The window is pinned on top first; otherwise leaving the top-most layer could not be told from
  // never having been in it.
  cmdPin_Click(program());
  ASSERT_TRUE(window().TopMost.Get());
  std::vector<bool> topMostWhileOpen;
  // Samples the flag at the moment the page is handed over, because it is back to its old value by
  // the time the click returns.
  onOpen_ = [&] { topMostWhileOpen.push_back(window().TopMost.Get()); };
  window().RovindelHelp.UserClicks();
  window().mnuTutorial.UserClicks();
  // Asserted, not just expected, because the next lines index both entries.
  ASSERT_EQ(opened_.size(), 2u);
  EXPECT_EQ(std::filesystem::path(opened_[0]), kProgramFolder / "help" / kHelpTopicsPage);
  EXPECT_EQ(std::filesystem::path(opened_[1]), kProgramFolder / "help" / kTutorialPage);
  for (const std::string& page : opened_) EXPECT_TRUE(std::filesystem::is_regular_file(page)) << page;
  // Help Topics leaves the top-most layer meanwhile; the tutorial does not.
  EXPECT_EQ(topMostWhileOpen, (std::vector<bool>{false, true}));
  EXPECT_TRUE(window().TopMost.Get());
}

// The contents link one page for each page of the main window, and each
// linked page is there.
TEST_F(ServiceCommandsTest, EveryPageOfTheMainWindowHasAHelpPage) {
  const std::filesystem::path help = kProgramFolder / "help";
  const std::string contents = ReadAll(help / kHelpTopicsPage);
  // Takes plain page names only: href="some_page.html" matches, while a link with a folder, a
  // digit or a #section does not.
  const std::regex link(R"re(href="([a-z_]+\.html)")re");
  // A set, so a page linked twice in the contents counts once against the number of tabs.
  std::set<std::string> pages;
  for (auto it = std::sregex_iterator(contents.begin(), contents.end(), link); it != std::sregex_iterator(); ++it)
    pages.insert((*it)[1]);
  pages.erase(kTutorialPage);
  pages.erase("menus.html");  // the menu commands, which are no page of the window
  EXPECT_EQ(static_cast<int>(pages.size()), window().SSTab1.Tabs());
  std::string linked;
  // The pages' texts are joined, so a tab may be named on any of them. A linked page that is not
  // there adds nothing, and a caption found only on it then fails the search below.
  for (const std::string& page : pages) linked += ReadAll(help / page);
  // Each page of the window is named on its help page as its tab names it.
  for (int tab = 0; tab < window().SSTab1.Tabs(); ++tab)
    EXPECT_NE(linked.find("<b>" + window().SSTab1.TabCaption(tab) + "</b> page"), std::string::npos)
        << window().SSTab1.TabCaption(tab);
}

TEST_F(ServiceCommandsTest, AMissingHelpPageIsNamed) {
  folder_ = temp_.path();
  // A second program is needed because the fixture's own took its program folder at construction.
  // This one looks in the temporary folder, which has no help pages.
  TestProgram t([this](ProgramServices& s) {
    s.programFolder = folder_;
    s.shellOpen = [this](const std::string& target) {
      opened_.push_back(target);
      return true;
    };
  });
  LoadMainWindowWithCommands(*t);
  for (auto [item, page] : {std::pair{&t->main.RovindelHelp, kHelpTopicsPage}, {&t->main.mnuTutorial, kTutorialPage}}) {
    t.messageBoxes().Expect("The help page " + (temp_.path() / "help" / page).string() + " cannot be found.",
                            forms::msgbox::Exclamation, forms::msgbox::Ok);
    item->UserClicks();
  }
  // The page is looked for before the desktop is asked, so nothing was handed over although
  // shellOpen would have accepted it.
  EXPECT_TRUE(opened_.empty());
}

TEST_F(ServiceCommandsTest, ExitFromTheButtonAndTheFileMenuUnloadsThroughTheUnloadStep) {
  for (const char* exit : {"cmdExit", "file1(0)"}) {
    SCOPED_TRACE(exit);
    // A new program for each way out, since the exit unloads the window that the next pass has to
    // click in.
    TestProgram t;
    LoadMainWindowWithCommands(*t);
    t->main.chkShowPicture.SetValue(forms::kUnchecked);
    if (std::string(exit) == "cmdExit") t->main.cmdExit.UserClicks();
    else t->main.file1(0).FireClick();
    EXPECT_FALSE(t->main.IsLoaded());
    // The unload step keeps the picture setting and closes the other windows.
    EXPECT_EQ(SettingText(ReadSetting(*t, "Show Picture")), "False");
    EXPECT_FALSE(t->options.IsLoaded());
  }
}

TEST_F(ServiceCommandsTest, CaptureToAFileTheDesignerChooses) {
  window().txtReadout.Visible = true;
  // Starts as true, so the test also fails if the capture never runs the hook.
  bool readoutInPicture = true;
  // Reads the readout's visibility while the picture is being taken; after the command it is
  // visible again and would tell nothing.
  capture_.onCapture = [&](forms::Form&) { readoutInPicture = window().txtReadout.Visible.Get(); };
  const std::filesystem::path file = temp_.path() / "window.png";
  for (int time = 0; time < 2; ++time) {  // the second time replaces the file
    t_.dialogs().ExpectSave(file.string());
    t_.messageBoxes().Expect("The Rovindel window has been captured\rand is stored in " + file.string(),
                             forms::msgbox::Information, forms::msgbox::Ok);
    window().mnuCaptureForm(0).UserClicks();
    ExpectPng(file, capture_.picture.width, capture_.picture.height);
  }
  // Masked, because the dialog may be given other flags besides this one.
  EXPECT_EQ(t_.dialogs().Requests().back().flags & forms::kOverwritePrompt, forms::kOverwritePrompt);
  EXPECT_EQ(t_.dialogs().Requests().back().initialDirectory, (temp_.path() / "documents" / "Rovindel").string())
      << "offered in the workbook folder";
  EXPECT_FALSE(readoutInPicture);
  EXPECT_TRUE(window().txtReadout.Visible.Get()) << "the readout is shown again";
  // Cancelled: nothing written, nothing said.
  std::filesystem::remove(file);
  // The file was removed just before, so finding one after this click would mean that the
  // cancelled command still wrote it.
  t_.dialogs().ExpectSaveCancelled();
  window().mnuCaptureForm(0).UserClicks();
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(ServiceCommandsTest, TheClipboardHoldsThePictureAndEmptyClipboardClearsIt) {
  // Text put there first shows that the picture replaces the clipboard's contents and is not added
  // beside them.
  t_.clipboard().SetText("earlier");
  t_.messageBoxes().Expect("The Rovindel window has been captured\rand is stored in the clip board.",
                           forms::msgbox::Information, forms::msgbox::Ok);
  window().mnuCaptureForm(1).UserClicks();
  EXPECT_EQ(t_.clipboard().GetImage().pixels, capture_.picture.pixels);
  EXPECT_EQ(t_.clipboard().GetText(), "");
  window().mnuCaptureForm(3).UserClicks();
  EXPECT_TRUE(t_.clipboard().GetImage().empty());
  window().mnuCaptureForm(3).UserClicks();  // already empty: nothing to say
  EXPECT_FALSE(window().txtReadout.Visible.Get()) << "hidden before, hidden after";
}

// Each picture is a new file in the workbook folder, by default one in the
// designer's documents, named to the designer; where no program opens it the
// message says where it is.
TEST_F(ServiceCommandsTest, CaptureAndOpenWritesANewPictureIntoTheWorkbookFolderAndNamesIt) {
  // The workbook folder lies under the documents folder that the fixture placed in its temporary
  // directory.
  const std::filesystem::path folder = temp_.path() / "documents" / "Rovindel";
  // The first picture still exists at the second click, so the new one takes the name with (2) and
  // overwrites nothing.
  const std::filesystem::path first = folder / "Capture.png", second = folder / "Capture (2).png";
  t_.messageBoxes()
      .Expect(WrittenFileMessage(first, true), forms::msgbox::Information, forms::msgbox::Ok)
      .Expect(WrittenFileMessage(second, false), forms::msgbox::Information, forms::msgbox::Ok);
  window().mnuCaptureForm(2).UserClicks();
  // From here the desktop refuses the file. The picture is still written and still offered, which
  // is why opened_ holds both paths; only the message differs.
  opens_ = false;
  window().mnuCaptureForm(2).UserClicks();
  t_.messageBoxes().VerifyAllShown();
  EXPECT_EQ(opened_, (std::vector<std::string>{first.string(), second.string()}));
  for (const std::filesystem::path& file : {first, second})
    ExpectPng(file, capture_.picture.width, capture_.picture.height);
}

TEST_F(ServiceCommandsTest, AHelpPageNoProgramOpensIsNamed) {
  // The page itself is present in the program folder, so this is the refusal by the desktop and
  // not the message for a missing page.
  opens_ = false;
  t_.messageBoxes().Expect("No program on this desktop shows the help page " +
                               (kProgramFolder / "help" / kTutorialPage).string() + ": open it in a web browser.",
                           forms::msgbox::Information, forms::msgbox::Ok);
  window().mnuTutorial.UserClicks();
}

// Print Form leaves the clipboard empty, as the options window's does.
TEST_F(ServiceCommandsTest, PrintFormPrintsThePictureAndPrintSetupAsksThePrinter) {
  window().txtReadout.Visible = true;
  t_.clipboard().SetText("earlier");
  window().print1(1).UserClicks();
  EXPECT_EQ(t_.clipboard().GetText(), "");
  EXPECT_TRUE(t_.clipboard().GetImage().empty());
  // Filled again because the first print emptied it; without this the options window's check would
  // pass by itself.
  t_.clipboard().SetText("earlier");
  program().options.cmdPrint(1).UserClicks();
  EXPECT_EQ(t_.clipboard().GetText(), "");
  ASSERT_EQ(printing_.printed.size(), 2u);
  EXPECT_EQ(printing_.printed[0].pixels, capture_.picture.pixels);
  // In click order, each window by its own name: a print command takes the picture of the window
  // it belongs to.
  EXPECT_EQ(capture_.captured, (std::vector<std::string>{"frmRovindel2000", "frmOptions"}));
  EXPECT_TRUE(window().txtReadout.Visible.Get());
  window().print1(0).UserClicks();
  EXPECT_EQ(printing_.setups, 1);
  // No message is scripted for the failed set-up, since the command itself is not to report it.
  printing_.failure = "the set-up failed";
  window().print1(0).UserClicks();  // failures of the set-up are the designer's to see in it
}

// Each command stops at its first failure and says why, once.
TEST_F(ServiceCommandsTest, EachFailureStopsTheCommandWithItsReason) {
  const std::filesystem::path blocked = temp_.path() / "a file" / "window.png";
  // A regular file stands where the path needs a folder, so writing below it fails whatever the
  // user's permissions are.
  std::ofstream(temp_.path() / "a file") << "not a folder";
  struct Case {
    const char* name;
    std::function<void()> arrange;
    forms::Control* item;
    std::string message;
    int style;
  };
  // Captures to a file and to the clipboard report with the first wording; capture-and-open shares
  // the second with printing.
  const std::string captureFailed = "An error occured capturing the Rovindel window.\r";
  const std::string cannotPrint = "The form can't be printed.\r";
  const Case cases[] = {
      {"to a file, no picture", [&] { capture_.failure = "no picture"; }, &window().mnuCaptureForm(0),
       captureFailed + "no picture", forms::msgbox::Information},
      {"to the clipboard, no picture", [&] { capture_.failure = "no picture"; }, &window().mnuCaptureForm(1),
       captureFailed + "no picture", forms::msgbox::Information},
      {"to the viewer, no picture", [&] { capture_.failure = "no picture"; }, &window().mnuCaptureForm(2),
       cannotPrint + "no picture", forms::msgbox::OkOnly},
      {"print, no picture", [&] { capture_.failure = "no picture"; }, &window().print1(1), cannotPrint + "no picture",
       forms::msgbox::OkOnly},
      {"print, printer fails", [&] { printing_.failure = "out of paper"; }, &window().print1(1),
       cannotPrint + "out of paper", forms::msgbox::OkOnly},
      {"to a file that cannot be written",
       [&] { t_.dialogs().ExpectSave(blocked.string()); }, &window().mnuCaptureForm(0),
       captureFailed + "Cannot write " + blocked.string() + ": finding its folder " + blocked.parent_path().string() +
           " failed: Not a directory",
       forms::msgbox::Information},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both failures are cleared first, so each case has only the one its arrange step sets.
    capture_.failure.reset();
    printing_.failure.reset();
    // Shown again for every case, so the check after the click proves that a failing command
    // brings the readout back too.
    window().txtReadout.Visible = true;
    c.arrange();
    t_.messageBoxes().Expect(c.message, c.style, forms::msgbox::Ok);
    c.item->UserClicks();
    t_.messageBoxes().VerifyAllShown();
    EXPECT_TRUE(window().txtReadout.Visible.Get());
  }
  EXPECT_TRUE(opened_.empty()) << "no viewer starts on a picture that was not written";
  EXPECT_TRUE(printing_.printed.empty());
}

TEST_F(ServiceCommandsTest, TheOptionsWindowCapturesAndPrintsItself) {
  const std::filesystem::path file = temp_.path() / "measurement.png";
  t_.dialogs().ExpectSave(file.string());
  t_.messageBoxes().Expect("The Rovindel window has been captured\rand is stored in " + file.string(),
                           forms::msgbox::Information, forms::msgbox::Ok);
  program().options.cmdCapture(0).UserClicks();
  t_.messageBoxes().Expect("The Rovindel window has been captured\rand is stored in the clip board.",
                           forms::msgbox::Information, forms::msgbox::Ok);
  program().options.cmdCapture(1).UserClicks();
  program().options.cmdPrint(1).UserClicks();
  program().options.cmdPrint(0).UserClicks();
  // Three pictures for four clicks: the file, the clipboard and the print each take one, while the
  // printer set-up takes none.
  EXPECT_EQ(capture_.captured, (std::vector<std::string>{"frmOptions", "frmOptions", "frmOptions"}));
  ExpectPng(file, capture_.picture.width, capture_.picture.height);
  EXPECT_EQ(printing_.printed.size(), 1u);
  EXPECT_EQ(printing_.setups, 1);
}

}  // namespace
}  // namespace rovindel::testing
