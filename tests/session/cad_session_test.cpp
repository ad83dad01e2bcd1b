// Attaching to the host, letting go of it, and the host acceptance check at
// its thresholds.
#include "session/cad_session.h"

#include <gtest/gtest.h>

#include "platform/cad/application.h"
#include "session/status_panel.h"
#include "support/runtime_error.h"
#include "support/test_program.h"

namespace rovindel {
namespace {

using forms::msgbox::Critical;

TEST(CadSession, StartupChoiceGivesTheHostClass) {
  // The first entries map a known text to a class with its own suffix, such as 2010 to 18. A text
  // without an entry, whether empty, 2011 or in another case, gives the plain class with no
  // suffix.
  const std::pair<const char*, const char*> cases[] = {
      {"Use CAD version from last session", "CAMWorks.Application"},
      {"Use CAD version 2000", "SldWorks.Application.8"},
      {"Use CAD version 2001Plus", "SldWorks.Application.10"},
      {"Use CAD version 2010", "SldWorks.Application.18"},
      {"", "SldWorks.Application"},
      {"Use CAD version 2011", "SldWorks.Application"},
      {"use cad version 2000", "SldWorks.Application"},  // the whole text, exactly
  };
  for (const auto& [choice, className] : cases) EXPECT_EQ(StartupClassName(choice), className) << "case: " << choice;
}

TEST(CadSession, AttachingFallsBackSilentlyToThePlainClass) {
  testing::TestProgram program;
  // The start-up list's default asks for a class this host does not answer to.
  ASSERT_FALSE(program.cad().AnswersToClass("CAMWorks.Application"));
  // The call must not throw here: the first class fails, the plain one succeeds, and no message
  // box has been announced.
  StartSolidWorks(*program);
  EXPECT_EQ(program->session.SWApp, &program.cad());
  EXPECT_TRUE(program.cad().Visible);
  EXPECT_TRUE(program.cad().UserControl);
}

// The start-up choice is an option value: the options window need not be
// there to start the host it names.
TEST(CadSession, TheStartupOptionValueNamesTheHostStarted) {
  MemorySettingsStore settings;
  // This host answers to one numbered class only, so falling back to the plain class could not
  // attach it. Attaching proves that the 2009 text was turned into suffix 17.
  cad::Application host({.classNames = {"SldWorks.Application.17"}});
  Program program(ProgramServices{.settings = settings, .cad = &host});
  program.optionValues.StartupOption = "Use CAD version 2009";
  StartSolidWorks(program);
  EXPECT_EQ(program.session.SWApp, &host);
}

TEST(CadSession, NoHostToAttachToReachesTheCaller) {
  MemorySettingsStore settings;
  cad::Application host({.classNames = {"Other.Application"}});
  Program program(ProgramServices{.settings = settings, .cad = &host});
  try {
    StartSolidWorks(program);
    // Reached only if the call returns without throwing. FAIL records the failure and leaves the
    // test.
    FAIL() << "attached to a host that answers to no class asked for";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), 429);
  }
  // The failed attempt must leave the session detached, not half set up.
  EXPECT_EQ(program.session.SWApp, nullptr);
}

TEST(CadSession, LettingGoEmptiesTheReferencesButNotTheAxes) {
  testing::TestProgram program;
  StartSolidWorks(*program);
  cad::Document* doc = program.cad().NewPart();
  program->session.SWDoc = doc;
  // The axis is set to a real feature first, so that finding it afterwards shows it was left alone
  // and was not merely null from the start.
  program->session.AxisFeature = doc->FeatureByName("Plane1");
  SetObjectsToNothing(*program);
  EXPECT_EQ(program->session.SWDoc, nullptr);
  EXPECT_EQ(program->session.SWApp, nullptr);
  // The document itself outlives the cleared references, as it can still be asked for its feature.
  EXPECT_EQ(program->session.AxisFeature, doc->FeatureByName("Plane1"));
}

// Each limit is tried on both sides: date codes 1999206 and 1999207, major revisions 18 and 19. A
// refusal must also detach the session and finish the status panel.
TEST(CadSession, HostAcceptanceAtItsThresholds) {
  const char* kTooOld = "The version of the CAD session must be at least 1999.207";
  const char* kTooNew =
      "This version of Rovindel is not compatible with this version of the CAD session.\r"
      "Please visit the Tessivane web site for a newer version of Rovindel.";
  const struct {
    int32_t dateCode;
    const char* revision;
    const char* message;  // nullptr: accepted
  } cases[] = {
      {1999206, "18.0.0", kTooOld},
      {1999207, "18.0.0", nullptr},
      {2010100, "19.0.0", kTooNew},
      {2010100, "9.1", nullptr},  // "9." reads as 9
      {1999206, "19.0.0", kTooOld},  // the date code is asked first
  };
  for (const auto& c : cases) {
    testing::TestProgram program;
    program.cad().SetDateCode(c.dateCode);
    program.cad().SetRevisionNumber(c.revision);
    // A box is announced only for the refused cases, and before the check that shows it.
    if (c.message != nullptr) program.messageBoxes().Expect(c.message, Critical, forms::msgbox::Ok);
    AttachStatusPanel(*program);
    // This caption is planted to tell the outcomes apart: acceptance leaves it standing, while a
    // refusal replaces it with the finished text.
    program->main.lblWorking.SetCaption("Loading CAD");
    StartSolidWorks(*program);
    EXPECT_EQ(HostAccepted(*program), c.message == nullptr) << "case: " << c.dateCode << " " << c.revision;
    EXPECT_EQ(program->session.SWApp, c.message == nullptr ? &program.cad() : nullptr)
        << "case: " << c.dateCode << " " << c.revision;
    EXPECT_EQ(program->main.lblWorking.Caption(), c.message == nullptr ? "Loading CAD" : "Finished....")
        << "case: " << c.dateCode << " " << c.revision;
  }
}

}  // namespace
}  // namespace rovindel
