// The update check against a small HTTP server on this machine: a newer
// revision, the same one, a malformed version file, a server that never
// answers, and a second check while one runs.
#include "ui/main/update_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/system/http_download.h"
#include "support/runtime_error.h"
#include "support/test_program.h"
#include "support/tiny_http_server.h"
#include "ui/dialogs/options_window.h"
#include "ui/main/main_window_handlers.h"
#include "ui/main/main_window_settings.h"

namespace rovindel::testing {
namespace {

constexpr const char* kUpToDate = "Your current version of Rovindel is up to date.";
const std::string kNotice = "There is a more current full release available on the Tessivane web site."
                            " Press the Connect button to go to the Tessivane' web site. ";

// A version file naming `product` at `revision`, with the eight fields after.
std::string VersionFileText(const std::string& product, int revision) {
  // The ten fields are the name, the revision, three fillers, the second name, the second number
  // and three more fillers. The reader takes its values from fields 1, 2, 6 and 7.
  return "\"" + product + "\", " + std::to_string(revision) + ",a,b,c,\"Second\",3,x,y,z\r\n";
}

TEST(VersionFile, FieldsAreReadAsTheFormatSays) {
  // Line breaks separate fields just as commas do, a comma inside quotes belongs to its field, an
  // empty field still counts, and outer spaces are dropped. So the fields run Rovindel, 12, "a,
  // b", an empty one, c, Spline Kit, -7, x, y, z, and the eleventh is ignored.
  const VersionFile read = ReadVersionFile("  \"Rovindel\",12\r\n\"a, b\",,c,  Spline Kit ,-7\nx,y,z,past the tenth,\n");
  EXPECT_EQ(read.name, "Rovindel");
  EXPECT_EQ(read.revision, 12);
  EXPECT_EQ(read.secondName, "Spline Kit");
  EXPECT_EQ(read.secondNumber, -7);
  // The least 16-bit value is still accepted. At the other end the limit is 32767, which the 40000
  // below passes.
  EXPECT_EQ(ReadVersionFile(VersionFileText("x", -32768)).revision, -32768);
  struct Case {
    const char* name;
    std::string text;
  };
  // Apart from the empty text, each entry breaks one rule and keeps the rest, so a refusal can be
  // put down to that rule.
  const Case refused[] = {
      {"nine fields", "Rovindel,1,a,b,c,d,3,x,y"},
      {"revision past 16 bits", VersionFileText("Rovindel", 40000)},
      {"letters in the revision", "Rovindel,1a,a,b,c,d,3,x,y,z"},
      {"second number not an integer", "Rovindel,1,a,b,c,d,three,x,y,z"},
      {"empty", ""},
  };
  for (const Case& c : refused) EXPECT_THROW(ReadVersionFile(c.text), RuntimeError) << "case: " << c.name;
}

// Runs the check with the real downloader against a local server, and records the pages it would
// open instead of opening them.
class UpdateCheckTest : public ::testing::Test {
 protected:
  // Members are built in the order they are declared, so the downloader and the list of opened
  // pages exist before the program that is handed references to them, and they outlive it. Moving
  // the program above them would break that.
  UpdateCheckTest()
      : t_([this](ProgramServices& s) {
          s.download = &download_;
          s.shellOpen = [this](const std::string& target) {
            opened_.push_back(target);
            return true;
          };
        }) {
    // Points the check at the local server. It has to be stored before a test starts its first
    // check.
    SaveSetting(*t_, kVersionAddressSetting, server_.Address());
  }

  Program& program() { return *t_; }

  TinyHttpServer server_;
  sys::CurlDownload download_;
  std::vector<std::string> opened_;
  TestProgram t_;
};

TEST_F(UpdateCheckTest, ANewerRevisionShowsTheNoticeAndStaysFoundForTheRun) {
  // The lower-case name still counts as the same product, so the comparison ignores case.
  server_.SetBody(VersionFileText("rovindel", ProgramRevision() + 1));
  t_.modal().OnModal("frmUpdateAvailable", [this](forms::Form&) {
    UpdateAvailableWindowControls& f = program().updateAvailable;
    EXPECT_EQ(f.lblNotify.Text(), kNotice);
    f.cmdConnect.UserClicks();
    EXPECT_TRUE(f.IsVisible()) << "Connect leaves the window open";
    // The expectation comes before the click, since the message box is shown while the click is
    // being handled.
    t_.messageBoxes().Expect("You can reset this reminder in the options menu.", forms::msgbox::Information,
                             forms::msgbox::Ok);
    f.chkDontShowAgain.UserClicks();
    // "True" stands for the ticked box, that is, for not being reminded. "False" is the value that
    // lets the start-up check run, as the start-up test below uses it.
    EXPECT_EQ(SettingText(ReadSetting(program(), "NewVersion")), "True");
    f.chkDontShowAgain.UserClicks();  // cleared: stored without a word
    EXPECT_EQ(SettingText(ReadSetting(program(), "NewVersion")), "False");
    f.cmdOK.UserClicks();
  });
  CheckWebSite(program(), false);
  EXPECT_TRUE(program().blnFullReleaseAvailable);
  EXPECT_FALSE(program().updateAvailable.IsLoaded());
  EXPECT_EQ(opened_, std::vector<std::string>{kDefaultDownloadPage});
  // The file now names an older revision; the run still knows of the newer one.
  server_.SetBody(VersionFileText("Rovindel", ProgramRevision() - 1));
  t_.modal().OnModal("frmUpdateAvailable", [this](forms::Form&) { program().updateAvailable.cmdOK.UserClicks(); });
  // The older revision in the file does not take back what was found: the notice opens again. The
  // check still asks the server, hence two requests.
  CheckWebSite(program(), true);
  EXPECT_EQ(server_.Requests(), 2);
}

TEST_F(UpdateCheckTest, TheSameRevisionOrAnotherProductIsUpToDate) {
  // Each body meets only one of the two conditions for an update: the first has the right name
  // without a higher revision, the second a higher revision under another name.
  for (const std::string& body : {VersionFileText("Rovindel", ProgramRevision()),
                                  VersionFileText("Another Product", ProgramRevision() + 1)}) {
    SCOPED_TRACE(body);
    server_.SetBody(body);
    CheckWebSite(program(), false);  // at start-up: nothing to say
    t_.messageBoxes().Expect(kUpToDate, forms::msgbox::Information, forms::msgbox::Ok);
    CheckWebSite(program(), true);
    t_.messageBoxes().VerifyAllShown();
  }
  EXPECT_FALSE(program().blnFullReleaseAvailable);
}

TEST_F(UpdateCheckTest, AMalformedFileFailsSilentlyAtStartUpAndWithItsReasonByHand) {
  struct Case {
    std::string body;
    std::string reason;
  };
  // The first body names revision 99 but is one field short, so it is refused for its count. The
  // second has all ten fields and fails on the 16-bit range of its revision.
  const Case cases[] = {
      {"Rovindel,99,a,b,c,d,3,x,y", "The version file is not one: it has 9 fields of the 10."},
      {VersionFileText("Rovindel", 40000), "The version file is not one: field 2 (\"40000\") is not a 16-bit integer."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    server_.SetBody(c.body);
    // No message box is expected for this call. The same failure is reported only by the check by
    // hand that follows.
    CheckWebSite(program(), false);
    t_.messageBoxes().Expect("The check for a newer version of Rovindel failed.\r" + c.reason,
                             forms::msgbox::Exclamation, forms::msgbox::Ok);
    CheckWebSite(program(), true);
    t_.messageBoxes().VerifyAllShown();
  }
  EXPECT_FALSE(program().blnFullReleaseAvailable);
}

// The load step checks when "NewVersion" asks for it; the options window's
// "Check Now" checks by hand.
TEST_F(UpdateCheckTest, TheStartUpAndCheckNowAreTheCallers) {
  // An equal revision keeps the start-up check quiet, so the request count is what shows that
  // loading the window made it.
  server_.SetBody(VersionFileText("Rovindel", ProgramRevision()));
  SaveSetting(program(), "NewVersion", "False");
  AttachOptionsWindow(program());
  LoadMainWindow(program());
  EXPECT_EQ(server_.Requests(), 1);
  t_.messageBoxes().Expect(kUpToDate, forms::msgbox::Information, forms::msgbox::Ok);
  program().options.cmdCheckNow.UserClicks();
  EXPECT_EQ(server_.Requests(), 2);
}

// The window's events go on while the server keeps silent; a second check
// asked for meanwhile is refused; the time-out ends the first.
TEST_F(UpdateCheckTest, AServerThatNeverAnswersTimesOutWhileTheWindowGoesOn) {
  server_.StaySilent(true);
  // The setting is in seconds: the "1" here comes back as 1000 ms in the message expected below.
  SaveSetting(program(), kVersionTimeoutSetting, "1");
  int secondChecks = 0;
  t_.modal().OnDoEvents([&] {
    // The callback runs at every round of window events while the first check waits. The counter
    // goes up before the inner checks start, so later rounds, and any round within them, return at
    // once and the second check is asked for only once.
    if (secondChecks++ > 0) return;
    CheckWebSite(program(), true);
    CheckWebSite(program(), false);  // the start-up's check is refused without a word
  });
  // The expectations stand in the order the boxes appear: the refusal comes while the first check
  // is still waiting, the failure when its time runs out.
  t_.messageBoxes().Expect("A check for a newer version of Rovindel is already running.", forms::msgbox::Information,
                           forms::msgbox::Ok);
  t_.messageBoxes().Expect("The check for a newer version of Rovindel failed.\rCannot download " + server_.Address() +
                               ": no answer within 1000 ms",
                           forms::msgbox::Exclamation, forms::msgbox::Ok);
  CheckWebSite(program(), true);
  // More than ten rounds of events show that the wait keeps serving the window. The single request
  // shows that the refused checks never reached the server.
  EXPECT_GT(t_.modal().DoEventsCalls(), 10);
  EXPECT_EQ(server_.Requests(), 1);
  // The running flag has to be cleared after a failure too, or every later check would be refused.
  EXPECT_FALSE(program().blnCheckingWebSite);
}

}  // namespace
}  // namespace rovindel::testing
