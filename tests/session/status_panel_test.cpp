// The status panel through a command's life: idle, working, paused,
// finished, hidden; and a program without the panel, whose commands tell
// nobody.
#include "session/status_panel.h"

#include <gtest/gtest.h>

#include "platform/cad/application.h"
#include "support/runtime_error.h"
#include "support/test_program.h"

namespace rovindel {
namespace {

class StatusPanel : public ::testing::Test {
 protected:
  StatusPanel() { AttachStatusPanel(*program); }
  MainWindowControls& w() { return program->main; }
  testing::TestProgram program;
};

TEST_F(StatusPanel, IdleWorkingFinishedAndHidden) {
  // The clip is not beside the test program: the panel works with its text.
  ASSERT_FALSE(std::filesystem::exists(GearClipFile()));
  LoadGearAVI(*program);
  EXPECT_EQ(w().lblWorking.Caption(), "User input");
  EXPECT_TRUE(w().fraWorking.Visible);
  EXPECT_TRUE(w().Animation1.Visible);
  EXPECT_FALSE(w().Animation1.AutoPlay());

  ShowGearAVI(*program, "Working....");
  EXPECT_EQ(w().lblWorking.Caption(), "Working....");
  EXPECT_EQ(w().MousePointer, forms::kPointerHourglass);
  EXPECT_TRUE(w().Animation1.AutoPlay());

  ShowGearAVI(*program, "");
  EXPECT_EQ(w().lblWorking.Caption(), "");
  EXPECT_EQ(w().MousePointer, forms::kPointerHourglass);

  FinishGearAVI(*program);  // no document: finishing still works
  EXPECT_EQ(w().lblWorking.Caption(), "Finished....");
  EXPECT_EQ(w().MousePointer, forms::kPointerDefault);
  EXPECT_FALSE(w().Animation1.AutoPlay());

  HideGearAVI(*program);
  EXPECT_FALSE(w().fraWorking.Visible);
  EXPECT_FALSE(w().lblWorking.Visible);
  EXPECT_FALSE(w().Animation1.Visible);
  EXPECT_FALSE(w().Animation1.IsPlaying());
  // The text stays for the next time the panel shows.
  EXPECT_EQ(w().lblWorking.Caption(), "Finished....");
}

TEST_F(StatusPanel, PausingNeedsTheCommandsDocument) {
  ShowGearAVI(*program, "Creating Pattern");
  EXPECT_THROW(PauseGearAVI(*program), RuntimeError);
  EXPECT_EQ(w().lblWorking.Caption(), "Paused....");

  cad::Document* doc = program.cad().NewPart();
  program->session.SWDoc = doc;
  PauseGearAVI(*program);
  FinishGearAVI(*program);
  EXPECT_EQ(doc->RefreshCount(), 2);
}

TEST(NoStatusPanel, CommandsTellNobodyAndTheDocumentStillRepaints) {
  testing::TestProgram program;
  MainWindowControls& w = program->main;
  w.lblWorking.SetCaption("Shown before");
  cad::Document* doc = program.cad().NewPart();
  program->session.SWDoc = doc;
  LoadGearAVI(*program);
  ShowGearAVI(*program, "Working....");
  PauseGearAVI(*program);
  FinishGearAVI(*program);
  HideGearAVI(*program);
  EXPECT_EQ(w.lblWorking.Caption(), "Shown before");
  EXPECT_FALSE(w.Animation1.AutoPlay());
  EXPECT_EQ(w.MousePointer, forms::kPointerDefault);
  EXPECT_EQ(doc->RefreshCount(), 2);
  program->session.SWDoc = nullptr;
  EXPECT_THROW(PauseGearAVI(*program), RuntimeError);
}

}  // namespace
}  // namespace rovindel
