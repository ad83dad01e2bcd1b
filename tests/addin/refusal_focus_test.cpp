// A refusal or a warning that concerns one field sends the designer to it,
// whichever command met it: Create's checks, a builder's warning, Tooth
// Profile Cut and Update, each run from the page the designer would have in
// front (the mounting page, where the command leaves it first). The commands
// work on the design's kind, whatever page is shown.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "addin/add_tooth_profile.h"
#include "addin/available_builders.h"
#include "addin/create_command.h"
#include "addin/kind_create_steps.h"
#include "addin/link_update_commands.h"
#include "builders/spur/spur_bench.h"
#include "core/bore_key_table.h"
#include "records/main_window_page.h"

namespace rovindel {
namespace {

using testing::SpurBench;
namespace msgbox = forms::msgbox;

// Create with the program's builders, the sprocket's replaced by one that
// builds a blank and warns of the first bore, as the sprocket builder warns
// of a bore too large for its hub.
void CreateWithWarningSprocket(Program& program) {
  CreateBuilders builders = AvailableCreateBuilders();
  builders.kinds[PartKind::kSprocket] = SprocketCreateSteps([](Program& p, PartBuild& part) {
    testing::BuildToothedBlank(p, *p.session.SWDoc, "Tooth-Cut");
    p.design.chain.SprocketTotalWidth = 10;
    part.focus = {&MainWindowControls::txtBore, 1};
  });
  cmdDraw_Click(program, builders);
}

// The sprocket page with its chain.
void SprocketDesign(SpurBench& t) {
  t.window().SSTab1.SetTab(kSprocketPage);
  t.Choose(t.window().cmbChainNumber, "40 (08A) ANSI (ISO) Chain Number");
}

TEST(RefusalFocus, EachCommandSendsTheDesignerToTheFieldItsRefusalNames) {
  struct Case {
    const char* what;
    std::function<void(SpurBench&)> arrange;
    std::function<void(Program&)> command;
    std::vector<std::pair<std::string, int>> messages;
    PageField field;
  };
  const std::vector<Case> cases = {
      {"Create refused by its check, from the mounting page",
       [](SpurBench& t) {
         t.Internal();
         t.spur().InternalOD = t.spur().MajorDiameter[2];
         t.window().SSTab1.SetTab(kMountingPage);
       },
       [](Program& p) { cmdDraw_Click(p, AvailableCreateBuilders()); },
       {{"Outside diameter of the internal gear is to small.", msgbox::Information}},
       &MainWindowControls::txtOutsideDiameter2},
      {"Create of a rack asked for a bore, from the mounting page",
       [](SpurBench& t) {
         t.Teeth(999, 12);
         t.program().design.mountingSlots.SpurGear.bore = 20;
         t.window().SSTab1.SetTab(kMountingPage);
       },
       [](Program& p) { cmdDraw_Click(p, AvailableCreateBuilders()); },
       {{"Bore 20.0000mm: this part takes no bore; set the bore to 0 and the style to \"None\".",
         msgbox::Information}},
       {&MainWindowControls::txtBore, 2}},
      {"Create of a gear asked for a bushing past its root",
       [](SpurBench& t) {
         MountingSlot& gear = t.program().design.mountingSlots.SpurGear;
         gear.mountingStyle = mounting_style::kSplitTaperBushing;
         gear.taperBushing = "3030 Bushing 0.938 to 3.000 Bore";
       },
       [](Program& p) { cmdDraw_Click(p, AvailableCreateBuilders()); },
       {{"Taper bushing \"3030 Bushing 0.938 to 3.000 Bore\": the bushing's bore reaches, at its large end, "
         "107.9500mm across, which must stay inside the root diameter, 14.6050mm.",
         msgbox::Information}},
       &MainWindowControls::cmbTaperBushing},
      {"Create's builder warning, from the mounting page",
       [](SpurBench& t) {
         SprocketDesign(t);
         t.window().SSTab1.SetTab(kMountingPage);
       },
       CreateWithWarningSprocket, {}, {&MainWindowControls::txtBore, 1}},
      {"Create on the spur page of a sprocket design builds the sprocket",
       [](SpurBench& t) {
         SprocketDesign(t);
         t.window().SSTab1.SetTab(kSpurPage);
         t.program().design.active.kind = PartKind::kSprocket;
       },
       CreateWithWarningSprocket, {}, {&MainWindowControls::txtBore, 1}},
      {"Tooth Profile Cut on the bevel page of a spur design draws the spur tooth",
       [](SpurBench& t) {
         t.Helical("Helical R.H.", 20);
         t.spur().HelixAngle = 0;
         cad::Document& part = t.NewPart();
         t.program().session = {};
         part.SelectByID("Plane1", "PLANE", 0, 0, 0);
         part.InsertSketch();
         t.window().SSTab1.SetTab(kBevelPage);
         t.program().design.active.kind = PartKind::kSpurHelical;
       },
       mnuAddTooth_Click, {{"Helical angle must be > 0", msgbox::OkOnly}}, &MainWindowControls::txtHelicalAngle},
      {"Update of a linked helical gear that lost its helix angle, from the mounting page",
       [](SpurBench& t) {
         t.Helical("Helical R.H.", 20);
         cmdDraw_Click(t.program(), AvailableCreateBuilders());
         mnuLink_Click(t.program());
         t.spur().HelixAngle = 0;
         t.window().SSTab1.SetTab(kMountingPage);
       },
       [](Program& p) { mnuUpdate_Click(p, AvailablePartUpdates()); },
       // Without a helix angle there is no helix to update either.
       {{"Helical angle must be > 0", msgbox::OkOnly},
        {"Operation failed to update current part. Error updating PitchDiameter@Helix", msgbox::Critical}},
       &MainWindowControls::txtHelicalAngle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SpurBench t;
    t.Teeth(14, 12);
    t.Method(1);
    c.arrange(t);
    // The designer was last in another box.
    t.window().txtGearNumberofTeeth.SetFocus();
    for (const auto& [text, style] : c.messages) t.services().messageBoxes().Expect(text, style, msgbox::Ok);
    c.command(t.program());
    t.services().messageBoxes().VerifyAllShown();
    EXPECT_TRUE(c.field.In(t.window()).HasFocus());
  }
}

}  // namespace
}  // namespace rovindel
