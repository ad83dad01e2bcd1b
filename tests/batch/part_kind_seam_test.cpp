// A part kind added from outside the program, as the coming kinds are added:
// its row in the table, its builder, its property functions, its check and
// its printout, and nothing else. `rovindel build` then reads, checks,
// builds, prints and writes it like a built-in kind; this kind makes two
// parts, and both are written and listed.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "addin/available_builders.h"
#include "batch/batch_build.h"
#include "batch/kind_printouts.h"
#include "builders/services/part_fixture.h"
#include "persistence/custom_info_readers.h"
#include "persistence/design_value_check.h"
#include "persistence/kind_sections.h"
#include "persistence/property_set.h"
#include "persistence/write_custom_info.h"
#include "program/program.h"
#include "support/faulty_body.h"
#include "support/temp_dir.h"

namespace rovindel {
namespace {

namespace fs = std::filesystem;

// ---- The table: a kind of its own on the worm page, in the worm's place ----

constexpr auto kTestPair = static_cast<PartKind>(100);

bool Never(const DesignRecord&) { return false; }
double NoWidth(const DesignRecord&) { return 0; }
double NoClearance(const DesignRecord&) { return 0; }
std::optional<int16_t> NoKeyTeeth(const DesignRecord&) { return std::nullopt; }
std::optional<PartMounting> NoMounting(DesignRecord&) { return std::nullopt; }
std::optional<double> NoLargestHub(const DesignRecord&, const MainWindowState&) { return std::nullopt; }

std::vector<PartKindRow> KindsWithTestPair() {
  std::vector<PartKindRow> kinds(BuiltInPartKinds().begin(), BuiltInPartKinds().end());
  std::erase_if(kinds, [](const PartKindRow& row) { return row.page == kWormPage; });
  kinds.push_back({kTestPair, kWormPage, "Test Pair", "", false, false, NoWidth, Never, Never, Never, Never, Never,
                   NoKeyTeeth, NoMounting, NoLargestHub, NoClearance});
  return kinds;
}

// ---- Its property functions, check and printout: its count of teeth ----

void WriteTestPair(Program& program, const std::string& prefix, const std::string& mode) {
  SetCustomInfo(program, prefix + "ProductType", kTypeText, std::string("Test Pair"), mode);
  SetCustomInfo(program, prefix + "Test Teeth", kTypeNumber, program.design.worm.WormGearNumberOfTeeth, mode);
}

void ReadTestPair(Program& program, int16_t mode, const std::string&) {
  program.design.worm.WormGearNumberOfTeeth = GetCustomInfoInteger(program, mode, "Test Teeth");
  program.main.SSTab1.SetTab(kWormPage);
}

void CheckTestPair(DesignValueCheck& in) {
  const auto teeth = in.Find("Test Teeth");
  if (!teeth) return;
  const auto count = in.Number(*teeth);
  if (count && *count < 3) in.Refuse(*teeth, "A test pair takes 3 teeth or more.");
}

void PrintTestPair(const Program& program, const PrintUnit&, std::ostream& out) {
  out << "  Test teeth: " << program.design.worm.WormGearNumberOfTeeth << "\n";
}

// ---- Its builder: a pinion, then a gear ----

// What becomes of a part once its teeth are cut: nothing, as a builder
// leaves it, or a fault the build must not pass as a part.
using Spoil = std::function<void(cad::Document&)>;

void Whole(cad::Document&) {}

// A second disc beside the first, as a part that came apart.
void ComeApart(cad::Document& doc) {
  doc.ClearSelection2(true);
  doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
  doc.InsertSketch();
  doc.CreateCircle(0.2, 0, 0, 0.25, 0, 0);
  doc.FeatureExtrusion(true, false, false, 0, 0, 0.01, 0, false, false, false, false, 0, 0, false, false)
      ->SetName("Apart");
}

void TurnAFace(cad::Document& doc) { testing::TurnAFaceOfTheBody(doc); }

std::function<bool(Program&, PartBuild&)> TestPairBuilder(Spoil pinion = Whole, Spoil gear = Whole) {
  return [pinion, gear](Program& program, PartBuild& part) {
    testing::BuildToothedBlank(program, *program.session.SWDoc, "Tooth-1");
    pinion(*program.session.SWDoc);
    std::string prefix;
    WriteCustomInfo(program, prefix, "new");
    if (!RecordBuiltPart(program, "pinion")) return false;
    program.session.SWDoc = program.session.SWApp->NewPart();
    testing::BuildToothedBlank(program, *program.session.SWDoc, "Tooth-1");
    gear(*program.session.SWDoc);
    part.member = "gear";
    return true;
  };
}

// ---- The test ----

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class PartKindSeamTest : public ::testing::Test {
 protected:
  int Build(const std::string& teeth, std::string& out, std::string& err,
            std::function<bool(Program&, PartBuild&)> build = TestPairBuilder()) {
    std::ofstream(design_, std::ios::binary) << "\"InternalID\",\" 1000001\"\r\n\"Rovindel Build\",\"2025.1.400\"\r\n"
                                             << "\"ProductType\",\"Test Pair\"\r\n\"Test Teeth\"," << teeth << "\r\n";
    BatchServices services;
    services.settings = dir_ / "settings.ini";
    services.partKinds = kinds_;
    services.builders = [build] {
      CreateBuilders builders = AvailableCreateBuilders();
      builders.kinds[kTestPair] = KindBuilder{.build = build};
      return builders;
    };
    std::ostringstream printed, messages;
    const int status = RunBuild({design_.string(), "--out", out_.string()}, printed, messages, services);
    out = printed.str();
    err = messages.str();
    return status;
  }

  const std::vector<PartKindRow> kinds_ = KindsWithTestPair();
  const KindSectionsRegistration sections_{{kTestPair, WriteTestPair, ReadTestPair, CheckTestPair}};
  const KindPrintoutRegistration printout_{{kTestPair, PrintTestPair}};
  testing::TempDir dir_;
  fs::path design_ = dir_ / "pair.rvd";
  fs::path out_ = dir_ / "out";
};

TEST_F(PartKindSeamTest, ATwoPartKindIsReadCheckedBuiltPrintedAndBothPartsAreWrittenAndListed) {
  std::string out, err;
  ASSERT_EQ(Build("12", out, err), 0) << err;
  EXPECT_NE(out.find("Test teeth: 12"), std::string::npos) << out;
  for (const char* member : {"pinion", "gear"}) {
    SCOPED_TRACE(member);
    const fs::path part = out_ / (std::string("pair-") + member + ".json");
    EXPECT_NE(out.find(part.string()), std::string::npos) << out;
    EXPECT_NE(out.find((out_ / (std::string("pair-") + member + ".step")).string()), std::string::npos) << out;
    // Each part carries the set of the design it was built from.
    const std::string json = ReadText(part);
    EXPECT_NE(json.find("Test Pair"), std::string::npos);
    EXPECT_NE(json.find("Test Teeth"), std::string::npos);
  }
  EXPECT_FALSE(fs::exists(out_ / "pair.json"));
}

TEST_F(PartKindSeamTest, TheKindsOwnCheckRefusesItsValuesBeforeAnythingIsBuilt) {
  std::string out, err;
  EXPECT_EQ(Build("2", out, err), 1);
  EXPECT_NE(err.find("\"Test Teeth\" = \"2\": A test pair takes 3 teeth or more."), std::string::npos) << err;
  EXPECT_FALSE(fs::exists(out_));
}

// A part that is not one valid solid once it is finished, either of the
// pair, fails the build: the message names the part's last feature and what
// the body is, and nothing is written.
TEST_F(PartKindSeamTest, APartThatIsNotOneValidSolidFailsTheBuildAndNothingIsWritten) {
  const struct {
    const char* name;
    std::function<bool(Program&, PartBuild&)> build;
    const char* said;
  } cases[] = {
      {"the pinion came apart", TestPairBuilder(ComeApart, Whole),
       "The part (pinion) was not built: after \"Apart\", the body is 2 solids, not one.\n"},
      {"the gear came apart", TestPairBuilder(Whole, ComeApart),
       "The part (gear) was not built: after \"Apart\", the body is 2 solids, not one.\n"},
      {"the kernel finds the gear faulty", TestPairBuilder(Whole, TurnAFace),
       "The part (gear) was not built: after \"Tooth-1\", the body fails the kernel's check.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string out, err;
    EXPECT_EQ(Build("12", out, err, c.build), 1);
    EXPECT_NE(err.find(c.said), std::string::npos) << err;
    EXPECT_NE(err.find("rovindel: the part of " + design_.string() + " was not built\n"), std::string::npos) << err;
    EXPECT_EQ(out, "");
    EXPECT_FALSE(fs::exists(out_));
  }
}

}  // namespace
}  // namespace rovindel
