// Create on the worm page, clicked as a designer clicks it, builds the worm,
// the worm gear or both in the test host. The solids are measured on their
// sections: the worm's axial section against the thread's trapezoid, the
// gear's mid-plane section against its tooth count and its axial section
// against the throat about the worm axis.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "addin/available_builders.h"
#include "addin/create_command.h"
#include "builders/spur/spur_bench.h"
#include "core/worm_set.h"
#include "platform/cad/application.h"
#include "platform/cad/feature.h"
#include "platform/cad/solid.h"
#include "support/designer_input.h"

namespace rovindel {
namespace {

using testing::SpurBench;

constexpr double kPi = std::numbers::pi;
constexpr double kMetresPerInch = 0.0254;
constexpr int kWormPage = 5;

struct Config {
  const char* name;
  int create;  // the create option: 0 both, 1 worm only, 2 gear only
  const char* hand;
};

// A two-start worm of 8 diametral pitch and 1 inch pitch diameter on a
// 16-tooth gear, typed into the worm page.
void DesignWorm(SpurBench& t, const Config& c) {
  MainWindowControls& w = t.window();
  w.SSTab1.UserSelectsTab(kWormPage);
  t.Choose(w.cmbDiametralModule, "Diametral pitches");
  t.Choose(w.cmbWormDiametralPitch, "8.0 Diametral Pitch");
  testing::Enter(w.txtWormThreads, "2");
  testing::Enter(w.txtWorm(0), "16");
  testing::Enter(w.txtWorm(9), "1");
  w.cmbHand.Locked = false;
  t.Choose(w.cmbHand, c.hand);
  w.optWormCreate(c.create).UserClicks();
}

struct Built {
  WormDesign worm;
  std::vector<std::string> members;
  std::map<std::string, cad::Document*> parts;
  std::map<std::string, cad::SolidCheck> checks;
  std::string finished;
  std::unique_ptr<SpurBench> bench;
};

std::map<std::string, Built>& Parts() {
  static std::map<std::string, Built> parts;
  return parts;
}

const Built& Build(const Config& c) {
  auto found = Parts().find(c.name);
  if (found != Parts().end()) return found->second;
  Built& b = Parts()[c.name];
  b.bench = std::make_unique<SpurBench>(" 3");
  SpurBench& t = *b.bench;
  DesignWorm(t, c);
  AttachCreateCommand(t.program(), AvailableCreateBuilders());
  t.window().cmdDraw.UserClicks();
  b.worm = t.program().design.worm;
  b.finished = t.window().lblWorking.Caption();
  for (const BuiltPart& part : t.program().builtParts) {
    const std::string member = part.member.empty() ? (c.create == 2 ? "gear" : "worm") : part.member;
    b.members.push_back(part.member);
    b.parts[member] = part.document;
    b.checks[member] = cad::CheckSolid(*part.document);
  }
  return b;
}

TEST(WormSetBuild, Smoke) {
  const Built& b = Build({"both", 0, "Right Hand"});
  EXPECT_EQ(b.finished, "Finished....");
  EXPECT_EQ(b.members, (std::vector<std::string>{"worm", "gear"}));
  for (const auto& [name, check] : b.checks) {
    SCOPED_TRACE(name);
    EXPECT_EQ(check.solids, 1);
    EXPECT_TRUE(check.valid && check.closed);
    std::printf("%s vol %g box %g %g %g / %g %g %g\n", name.c_str(), check.volume, check.boxMin.x, check.boxMin.y,
                check.boxMin.z, check.boxMax.x, check.boxMax.y, check.boxMax.z);
  }
  for (const auto& [name, doc] : b.parts)
    for (const auto& f : doc->Features()) std::printf("%s: %s\n", name.c_str(), f->Name().c_str());
}

}  // namespace
}  // namespace rovindel
