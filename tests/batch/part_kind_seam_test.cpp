// A part kind added from outside the program, as the coming kinds are added:
// its row in the table of kinds, its builder, and its rows in the tables of
// the layers that write, read and check, print and note it, and nothing else. `rovindel build` then reads,
// checks, builds, prints and writes it like a built-in kind; this kind makes
// two parts, and both are written and listed.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <functional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "addin/available_builders.h"
#include "batch/batch_build.h"
#include "batch/kind_printouts.h"
#include "builders/services/part_fixture.h"
#include "core/part_kind_rules.h"
#include "persistence/custom_info_readers.h"
#include "persistence/design_value_check.h"
#include "persistence/kind_sections.h"
#include "persistence/property_set.h"
#include "persistence/retrieve_gear_data.h"
#include "persistence/write_custom_info.h"
#include "program/program.h"
#include "reports/data_notes.h"
#include "standards/data_table_labels.h"
#include "support/faulty_body.h"
#include "support/temp_dir.h"
#include "support/test_program.h"

namespace rovindel {
namespace {

namespace fs = std::filesystem;

// ---- Its own record, on no page of the window ----

constexpr auto kTestPair = static_cast<PartKind>(100);

// What the kind designs: its count of teeth. The window has no page for it,
// so it keeps its values beside the program's design.
struct TestPairDesign {
  int16_t teeth = 0;
};
TestPairDesign testPair;

// ---- Its property functions, check and printout ----

void WriteTestPair(Program& program, const std::string& prefix, const std::string& mode) {
  SetCustomInfo(program, prefix + "ProductType", kTypeText, std::string("Test Pair"), mode);
  SetCustomInfo(program, prefix + "Test Teeth", kTypeNumber, testPair.teeth, mode);
}

void ReadTestPair(Program& program, int16_t mode, const std::string&) {
  testPair.teeth = GetCustomInfoInteger(program, mode, "Test Teeth");
}

void CheckTestPair(DesignValueCheck& in) {
  const auto teeth = in.Find("Test Teeth");
  if (!teeth) return;
  const auto count = in.Number(*teeth);
  if (count && *count < 3) in.Refuse(*teeth, "A test pair takes 3 teeth or more.");
}

void PrintTestPair(const Program&, const PrintUnit&, std::ostream& out) {
  out << "  Test teeth: " << testPair.teeth << "\n";
}

const KindSections kTestPairSections{kTestPair, WriteTestPair, ReadTestPair, CheckTestPair};
const KindPrintout kTestPairPrintout{kTestPair, PrintTestPair};

// Its data note, an entry of the annotation window's list of its own, with
// the spur gear's labels and boxes.
constexpr auto kTestPairNote = static_cast<DataNoteKind>(100);
const DataNote kTestPairNoteRows[] = {{.kind = kTestPairNote,
                                       .title = "TEST PAIR DATA",
                                       .labels = &DataTableLabels::SpurDataLabels,
                                       .boxes = &OptionsWindowControls::chkSpur}};
const KindNotes kTestPairNotes{kTestPair, kTestPairNoteRows};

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

KindBuilder TestPairSteps() { return KindBuilder{.build = TestPairBuilder()}; }

// ---- Its rows: one in each table that names it ----

template <class Row>
std::vector<Row> With(std::span<const Row> builtIn, const Row& own) {
  std::vector<Row> rows(builtIn.begin(), builtIn.end());
  rows.push_back(own);
  return rows;
}

struct KindsWithTestPair {
  KindsWithTestPair() {
    entries.Hand<KindSections>(sections).Hand<KindPrintout>(printouts).Hand<KindNotes>(notes);
  }

  CreateBuilders Builders(std::function<bool(Program&, PartBuild&)> build = {}) const {
    CreateBuilders builders = AvailableCreateBuilders();
    builders.kinds[kTestPair] = build ? KindBuilder{.build = std::move(build)} : TestPairSteps();
    return builders;
  }

  const std::vector<PartKindRow> kinds =
      With(BuiltInPartKinds(), PartKindRow{.kind = kTestPair,
                                           .page = kNoPage,
                                           .productType = "Test Pair",
                                           .mountingTail = false,
                                           .bushingKeyway = false,
                                           .width = [](const DesignRecord&) { return 0.0; },
                                           .faceTakesHub = kind_rules::Never,
                                           .takesSetScrew = kind_rules::Never,
                                           .createMakesHubs = kind_rules::Never,
                                           .takesBore = kind_rules::Never,
                                           .keyTeeth = kind_rules::NoKeyTeeth,
                                           .mounting = [](DesignRecord&) -> std::optional<PartMounting> {
                                             return std::nullopt;
                                           },
                                           .largestHub = [](const DesignRecord&, const MainWindowState&)
                                               -> std::optional<double> { return {}; },
                                           .hubClearance = [](const DesignRecord&) { return 0.0; }});
  const std::vector<KindSections> sections = With(BuiltInKindSections(), kTestPairSections);
  const std::vector<KindPrintout> printouts = With(BuiltInKindPrintouts(), kTestPairPrintout);
  const std::vector<KindNotes> notes = With(BuiltInKindNotes(), kTestPairNotes);
  KindEntryTables entries;
};

// ---- The test ----

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class PartKindSeamTest : public ::testing::Test {
 protected:
  PartKindSeamTest() { testPair = {}; }

  // `build` stands in for the builder the kind's row gives.
  int Build(const std::string& teeth, std::string& out, std::string& err,
            std::function<bool(Program&, PartBuild&)> build = {}) {
    std::ofstream(design_, std::ios::binary) << "\"InternalID\",\" 1000001\"\r\n\"Rovindel Build\",\"2025.1.400\"\r\n"
                                             << "\"ProductType\",\"Test Pair\"\r\n\"Test Teeth\"," << teeth << "\r\n";
    BatchServices services;
    services.settings = dir_ / "settings.ini";
    services.partKinds = kinds_.kinds;
    services.kindEntries = kinds_.entries;
    services.builders = [this, build] { return kinds_.Builders(build); };
    std::ostringstream printed, messages;
    const int status = RunBuild({design_.string(), "--out", out_.string()}, printed, messages, services);
    out = printed.str();
    err = messages.str();
    return status;
  }

  const KindsWithTestPair kinds_;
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

// The kind has no page, so its mounting belongs to no page's slot: reading
// it leaves the mounting that the page in front keeps for its own part.
TEST(PartKindSeam, ReadingTheKindLeavesThePagesStoredMountingsAlone) {
  const KindsWithTestPair kinds;
  testing::TestProgram t([&kinds](ProgramServices& services) {
    services.partKinds = kinds.kinds;
    services.kindEntries = kinds.entries;
  });
  testPair = {};
  MountingSlots& slots = t->design.mountingSlots;
  slots.SpurGear.bore = slots.SpurPinion.bore = 0.875;
  slots.SpurGear.hub = slots.SpurPinion.hub = {0, forms::kChecked, forms::kUnchecked};
  ASSERT_EQ(t->main.SSTab1.Tab(), kSpurPage);
  t->templateFile.TemplateNames = {"", "ProductType", "Test Teeth"};
  t->templateFile.TemplateValues = {"", "Test Pair", "12"};
  ASSERT_TRUE(RetrieveGearData(*t, -1));
  EXPECT_EQ(testPair.teeth, 12);
  for (const MountingSlot* slot : {&slots.SpurGear, &slots.SpurPinion}) {
    EXPECT_EQ(slot->bore, 0.875);
    EXPECT_EQ(slot->hub, (std::array<int16_t, 3>{0, forms::kChecked, forms::kUnchecked}));
  }
}

// The annotation window's entry of the kind's note puts that note into the
// active part, found through the kind's row of notes alone.
TEST(PartKindSeam, TheKindsOwnDataNoteIsFoundThroughItsRow) {
  const KindsWithTestPair kinds;
  testing::TestProgram t([&kinds](ProgramServices& services) {
    services.partKinds = kinds.kinds;
    services.kindEntries = kinds.entries;
  });
  LoadDataTableLabels(*t);
  cad::Document& part = *t.cad().NewPart();
  ASSERT_TRUE(AddAnnotation(*t, static_cast<int16_t>(kTestPairNote), ""));
  ASSERT_EQ(part.Notes().size(), 1u);
  EXPECT_TRUE(part.Notes()[0].text.starts_with("TEST PAIR DATA:")) << part.Notes()[0].text;
}

}  // namespace
}  // namespace rovindel
