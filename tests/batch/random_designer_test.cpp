// The random designer: seeded sequences of what a designer does at the
// window (random_designer.h), each followed by the checks that one design
// is one part. Every run takes a fixed budget of seeds, split into suites
// that each run on their own, with the solids measured after every
// sequence. The long mode runs as many sequences as asked:
//
//   ROVINDEL_RANDOM_DESIGNER_SEQUENCES=20000   how many
//   ROVINDEL_RANDOM_DESIGNER_SEED=1000000      the first seed (1000000)
//   ROVINDEL_RANDOM_DESIGNER_SOLIDS=50         the solids measured after one sequence in so many (50)
//   ROVINDEL_RANDOM_DESIGNER_REPORT=faults.txt each distinct fault, cut down, appended to the file
//   ROVINDEL_RANDOM_DESIGNER_SHRINK=0          the failing sequences reported whole
//   ROVINDEL_RANDOM_DESIGNER_MESSAGES=1        every message the walks met, and how often
//   ROVINDEL_RANDOM_DESIGNER_KNOWN=1           the kept sequences of faults being mended run too
//
// Each seed is printed as it runs. A failing sequence is cut down to the
// fewest steps that still fail the same way, and printed as readable steps
// and as a row of the table of kept sequences below. The fixed budget
// passes over a fault of that table still being mended, and over what the
// same sequence meets after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "random_designer.h"
#include "support/temp_dir.h"

namespace rovindel::testing {
namespace {

namespace fs = std::filesystem;

uint64_t Setting(const char* name, uint64_t otherwise) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::strtoull(value, nullptr, 10) : otherwise;
}

bool AboutSolids(const std::string& key) {
  return key.find("volume") != std::string::npos || key.find("extent") != std::string::npos ||
         key.find("solids") != std::string::npos;
}

// The sequence, cut down to its fault, as the designer would do it and as a
// row of the kept sequences. `shorter` are the sequence's cuts for its
// other faults: the shortest that meets this fault too is cut from.
std::string Report(uint64_t seed, const Sequence& walked, const Fault& fault, const Checks& checks,
                   const fs::path& folder, std::vector<Sequence>& shorter) {
  const Checks cutting{.solids = checks.solids && AboutSolids(fault.key)};
  Sequence start = walked;
  for (const Sequence& cut : shorter) {
    Sequence again = cut;
    const Outcome outcome = Walk(again, cutting, folder);
    if (cut.steps.size() < start.steps.size() &&
        std::any_of(outcome.faults.begin(), outcome.faults.end(), [&](const Fault& f) { return f.key == fault.key; }))
      start = cut;
  }
  const Sequence shortest =
      Setting("ROVINDEL_RANDOM_DESIGNER_SHRINK", 1) == 0 ? start : Shrink(start, fault.key, cutting, folder);
  shorter.push_back(shortest);
  // What the cut sequence itself shows of the fault.
  std::string detail = fault.detail;
  Sequence again = shortest;
  for (const Fault& f : Walk(again, cutting, folder).faults)
    if (f.key == fault.key) detail = f.detail;
  std::string text = "seed " + std::to_string(seed) + ": " + fault.key + "\n" + detail + "\n" +
                     "in a session of \"RV Units\" " + shortest.unit + ", " +
                     std::to_string(walked.steps.size()) + " steps cut down to " +
                     std::to_string(shortest.steps.size()) + ":\n";
  for (const Step& step : shortest.steps) text += "  " + Describe(step) + "\n";
  return text + "kept as:\n" + AsCode(shortest) + "\n";
}

// Sequences the walks cut down, kept: each makes one part. One that meets a
// fault being mended names it in `known` and is skipped until the mend
// lands (ROVINDEL_RANDOM_DESIGNER_KNOWN=1 runs them, each telling whether it
// still fails); the fixed budget's walks meet that fault without failing.
struct Kept {
  std::vector<std::string> faults;  // what the walk met, as each key begins
  const char* known;                // the fault being mended, until it is: what it is, and the cause
  Sequence sequence;
};

// The faults of the classes being mended, as their keys begin.
const std::vector<std::string> kBoxFaults = {"a box left untyped changes the design: ",
                                             "a box left untyped changes the file: ",
                                             "a box left after Enter changes the design: "};
const std::vector<std::string> kOwnFileRefused = {"the window's own saved design is refused: "};
// Faults still open, each kept with its walk.
constexpr const char* kThickness =
    "a set made non-standard on the page keeps the standard addendum and dedendum of its pitch before, where Open "
    "works them out of the pitch it is given";
constexpr const char* kSolvedPressureAngle =
    "an internal gear's tooth count typed on the page is worked out at an operating pressure angle solved to a "
    "tolerance, where Open works the standard centre distance out exactly";
constexpr const char* kInternalUnticked =
    "an internal gear made external keeps the ring's minor diameter and pins in the window, where the reopened "
    "external set has none";
constexpr const char* kSplineInformationPitch =
    "a pitch the spline information window works out off the pitch list is saved, and Open refuses it";

const std::vector<Kept>& KeptSequences() {
  using enum Act;
  static const std::vector<Kept> kept = {
      // The pins and measurements of a new session are worked out when
      // its file is written.
      {kBoxFaults, nullptr, {" 3", {{.act = kClickInOut, .control = "txtCenterDistance(0)", .yes = true}}}},
      {kBoxFaults, nullptr, {" 3", {{.act = kClickInOut, .control = "txtOutsideDiameter2", .yes = true}}}},
      {kBoxFaults, nullptr,
       {" 0", {{.act = kPage, .number = 6, .yes = true}, {.act = kClickInOut, .control = "txtTeethToDraw(6)"}}}},
      {kBoxFaults, nullptr,
       {" 3",
        {{.act = kOpen, .text = "metric_spline.rvd"}, {.act = kClickInOut, .control = "txtToothThicknessExternal"}}}},
      {kBoxFaults, nullptr,
       {" 0",
        {{.act = kOpen, .text = "internal_gear.rvd", .yes = true},
         {.act = kType, .control = "txtPinionNumberofTeeth", .text = "101", .leave = Leave::kEnterAndAway,
          .yes = true}}}},
      {kBoxFaults, nullptr,
       {" 0",
        {{.act = kOpen, .text = "v_belt_pulley.rvd"},
         {.act = kType, .control = "txtPulleyPitch", .text = "152.250183988", .leave = Leave::kEnterAndAway}}}},
      {kBoxFaults, nullptr,
       {" 0",
        {{.act = kOpen, .text = "spiral_bevel_pinion.rvd"},
         {.act = kClickInOut, .control = "dwgBevelPinionHubDiameter(1)", .yes = true}}}},
      {{"reopened design: BevelDesign::BevelBodyWidth", "reopened design: BevelDesign::MountingDistance"},
       nullptr,
       {" 3",
        {{.act = kPage, .number = 1},
         {.act = kSpin, .control = "sbBevel", .yes = true},
         {.act = kClick, .control = "cmdBevelGearActive", .yes = true}}}},
      {{"reopened design: SpurDesign::StandardDedendum", "build opens another design: SpurDesign::StandardDedendum"},
       kThickness,
       {" 3",
        {{.act = kOpen, .text = "spur_gear.rvd", .yes = true},
         {.act = kChoose, .control = "cmbDiametralPitch", .text = "Non-standard pitches"}}}},
      {kOwnFileRefused, nullptr,
       {" 3", {{.act = kPage, .number = 7, .yes = true}, {.act = kClick, .control = "chkHub(2)"}}}},
      {{"reopened design: SpurDesign::OperatingPressureAngle", "build opens another design: SpurDesign::OperatingPressureAngle"},
       kSolvedPressureAngle,
       {" 0",
        {{.act = kOpen, .text = "internal_gear.rvd", .yes = true},
         {.act = kType, .control = "txtGearNumberofTeeth", .text = "400", .leave = Leave::kEnterAndAway,
          .yes = true}}}},
      {kOwnFileRefused, nullptr,
       {" 0",
        {{.act = kOpen, .text = "spiral_bevel_pinion.rvd", .yes = true},
         {.act = kType, .control = "dwgBevelPinionHubProjection(1)", .text = "0.000in",
          .leave = Leave::kEnterAndAway}}}},
      {{"reopened design: SpurDesign::InternalOD", "build opens another design: SpurDesign::InternalOD"},
       nullptr,
       {" 0",
        {{.act = kType, .control = "txtOutsideDiameter2", .text = "50,4399", .leave = Leave::kStay},
         {.act = kUnits, .number = 2, .yes = true}}}},
      {{"the window's own saved design is refused: \"Pitch\""},
       kSplineInformationPitch,
       {" 3",
        {{.act = kPage, .number = 6},
         {.act = kClick,
          .control = "cmdSpline(2)",
          .inside = {.page = -1, .control = "txtMoreInfo(0)", .text = "7.4618", .leave = Leave::kTab, .close = CloseBy::kOk}}}}},
      {{"reopened design: SpurDesign::InternalMinorDiameter", "build opens another design: SpurDesign::InternalMinorDiameter"},
       kInternalUnticked,
       {" 0", {{.act = kOpen, .text = "internal_gear.rvd"}, {.act = kClick, .control = "chkInternal", .yes = true}}}},
  };
  return kept;
}

// The known fault a key is, or nullptr.
const char* KnownFault(const std::string& key) {
  for (const Kept& kept : KeptSequences())
    if (kept.known != nullptr)
      for (const std::string& fault : kept.faults)
        if (key.starts_with(fault)) return kept.known;
  return nullptr;
}

// Walks the seeds; each fault met is cut down the first time its key comes
// and fails the test, with the seed, the steps and the row to keep. Where
// `known` is false, a fault of a kept sequence still being mended is told
// and passes.
void WalkSeeds(uint64_t first, uint64_t count, uint64_t solidsEvery, bool known) {
  const TempDir folder;
  std::map<std::string, int> met, messages;
  std::ofstream report;
  if (const char* file = std::getenv("ROVINDEL_RANDOM_DESIGNER_REPORT")) report.open(file, std::ios::app);
  for (uint64_t seed = first; seed < first + count; ++seed) {
    const Checks checks{.solids = solidsEvery != 0 && (seed - first) % solidsEvery == 0};
    Sequence walked;
    const Outcome outcome = Walk(walked, checks, folder.path(), &seed);
    for (const auto& [message, times] : outcome.messages) messages[message] += times;
    std::cout << "seed " << seed << ": " << walked.steps.size() << " steps" << (checks.solids ? ", solids" : "")
              << (outcome.faults.empty() ? ", one part" : ", " + outcome.faults.front().key) << std::endl;
    std::vector<Sequence> shorter;
    // A sequence that met a known fault goes on from a design the fault
    // made: what else it meets is told, and passes with it.
    const char* mending = nullptr;
    for (const Fault& fault : outcome.faults)
      if (mending == nullptr) mending = KnownFault(fault.key);
    for (const Fault& fault : outcome.faults) {
      if (mending != nullptr && !known) {
        std::cout << "  after a known fault being mended (" << mending << "): " << fault.key << std::endl;
        continue;
      }
      if (met[fault.key]++ > 0) continue;
      const std::string text = Report(seed, walked, fault, checks, folder.path(), shorter);
      ADD_FAILURE() << text;
      if (report.is_open()) report << "==== " << text << std::flush;
    }
  }
  for (const auto& [key, times] : met) std::cout << times << " x " << key << "\n";
  if (std::getenv("ROVINDEL_RANDOM_DESIGNER_MESSAGES") != nullptr)
    for (const auto& [message, times] : messages) std::cout << "message " << times << " x " << message << "\n";
}

// The budget of every run, a suite a block of seeds, the solids measured
// after each.
constexpr uint64_t kBudgetSeeds = 6;
TEST(RandomDesignerA, OneDesignIsOnePart) { WalkSeeds(1, kBudgetSeeds, 1, false); }
TEST(RandomDesignerB, OneDesignIsOnePart) { WalkSeeds(1 + kBudgetSeeds, kBudgetSeeds, 1, false); }
TEST(RandomDesignerC, OneDesignIsOnePart) { WalkSeeds(1 + 2 * kBudgetSeeds, kBudgetSeeds, 1, false); }
TEST(RandomDesignerD, OneDesignIsOnePart) { WalkSeeds(1 + 3 * kBudgetSeeds, kBudgetSeeds, 1, false); }
TEST(RandomDesignerE, OneDesignIsOnePart) { WalkSeeds(1 + 4 * kBudgetSeeds, kBudgetSeeds, 1, false); }
TEST(RandomDesignerF, OneDesignIsOnePart) { WalkSeeds(1 + 5 * kBudgetSeeds, kBudgetSeeds, 1, false); }
TEST(RandomDesignerG, OneDesignIsOnePart) { WalkSeeds(1 + 6 * kBudgetSeeds, kBudgetSeeds, 1, false); }
TEST(RandomDesignerH, OneDesignIsOnePart) { WalkSeeds(1 + 7 * kBudgetSeeds, kBudgetSeeds, 1, false); }
TEST(RandomDesignerI, OneDesignIsOnePart) { WalkSeeds(1 + 8 * kBudgetSeeds, kBudgetSeeds, 1, false); }
TEST(RandomDesignerJ, OneDesignIsOnePart) { WalkSeeds(1 + 9 * kBudgetSeeds, kBudgetSeeds, 1, false); }
TEST(RandomDesignerK, OneDesignIsOnePart) { WalkSeeds(1 + 10 * kBudgetSeeds, kBudgetSeeds, 1, false); }
TEST(RandomDesignerL, OneDesignIsOnePart) { WalkSeeds(1 + 11 * kBudgetSeeds, kBudgetSeeds, 1, false); }

// As many as asked, every fault told, known or not.
TEST(RandomDesignerLong, AsManySequencesAsAsked) {
  const uint64_t count = Setting("ROVINDEL_RANDOM_DESIGNER_SEQUENCES", 0);
  if (count == 0) GTEST_SKIP() << "ROVINDEL_RANDOM_DESIGNER_SEQUENCES is not set";
  WalkSeeds(Setting("ROVINDEL_RANDOM_DESIGNER_SEED", 1000000), count,
            Setting("ROVINDEL_RANDOM_DESIGNER_SOLIDS", 50), true);
}

class RandomDesignerKept : public ::testing::TestWithParam<size_t> {};

TEST_P(RandomDesignerKept, MakesOnePart) {
  const Kept& kept = KeptSequences()[GetParam()];
  const bool known = std::getenv("ROVINDEL_RANDOM_DESIGNER_KNOWN") != nullptr;
  if (kept.known != nullptr && !known) GTEST_SKIP() << "known fault, being mended: " << kept.known;
  const TempDir folder;
  Sequence sequence = kept.sequence;
  const Outcome outcome = Walk(sequence, {.solids = true}, folder.path());
  for (const Fault& fault : outcome.faults) ADD_FAILURE() << fault.key << "\n" << fault.detail;
  if (kept.known != nullptr)
    std::cout << (outcome.faults.empty() ? "now holds (clear its known fault): " : "still fails: ") << kept.known
              << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Walks, RandomDesignerKept, ::testing::Range<size_t>(0, KeptSequences().size()));

}  // namespace
}  // namespace rovindel::testing
