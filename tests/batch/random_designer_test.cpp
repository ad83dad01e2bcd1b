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
//
// Each seed is printed as it runs. A failing sequence is cut down to the
// fewest steps that still fail the same way, and printed as readable steps
// and as a row of the table of kept sequences below.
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
  std::string text = "seed " + std::to_string(seed) + ": " + fault.key + "\n" + fault.detail + "\n" +
                     "in a session of \"RV Units\" " + shortest.unit + ", " +
                     std::to_string(walked.steps.size()) + " steps cut down to " +
                     std::to_string(shortest.steps.size()) + ":\n";
  for (const Step& step : shortest.steps) text += "  " + Describe(step) + "\n";
  return text + "kept as:\n" + AsCode(shortest) + "\n";
}

// Walks the seeds; each fault met is cut down the first time its key comes
// and fails the test, with the seed, the steps and the row to keep.
void WalkSeeds(uint64_t first, uint64_t count, uint64_t solidsEvery) {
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
    for (const Fault& fault : outcome.faults) {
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

// The budget of every run, a suite a block of seeds.
constexpr uint64_t kBudgetSeeds = 20;
TEST(RandomDesignerA, OneDesignIsOnePart) { WalkSeeds(1, kBudgetSeeds, 1); }
TEST(RandomDesignerB, OneDesignIsOnePart) { WalkSeeds(1 + kBudgetSeeds, kBudgetSeeds, 1); }
TEST(RandomDesignerC, OneDesignIsOnePart) { WalkSeeds(1 + 2 * kBudgetSeeds, kBudgetSeeds, 1); }
TEST(RandomDesignerD, OneDesignIsOnePart) { WalkSeeds(1 + 3 * kBudgetSeeds, kBudgetSeeds, 1); }

// As many as asked.
TEST(RandomDesignerLong, AsManySequencesAsAsked) {
  const uint64_t count = Setting("ROVINDEL_RANDOM_DESIGNER_SEQUENCES", 0);
  if (count == 0) GTEST_SKIP() << "ROVINDEL_RANDOM_DESIGNER_SEQUENCES is not set";
  WalkSeeds(Setting("ROVINDEL_RANDOM_DESIGNER_SEED", 1000000), count,
            Setting("ROVINDEL_RANDOM_DESIGNER_SOLIDS", 50));
}

// Sequences the walks cut down, kept: each still meets the fault it was
// kept for until the fault is mended; then it is marked mended and holds
// from there on. Those not yet mended run where
// ROVINDEL_RANDOM_DESIGNER_KNOWN is set, each telling whether it still fails.
struct Kept {
  const char* fault;  // what the walk met, as its key begins
  bool mended;
  Sequence sequence;
};

const std::vector<Kept>& KeptSequences() {
  static const std::vector<Kept> kept = {
#include "random_designer_kept.inc"
  };
  return kept;
}

TEST(RandomDesignerKept, EachKeptSequenceMakesOnePart) {
  const TempDir folder;
  const bool known = std::getenv("ROVINDEL_RANDOM_DESIGNER_KNOWN") != nullptr;
  for (const Kept& kept : KeptSequences()) {
    if (!kept.mended && !known) continue;
    Sequence sequence = kept.sequence;
    const Outcome outcome = Walk(sequence, {.solids = true}, folder.path());
    std::string faults;
    for (const Fault& fault : outcome.faults) faults += "\n" + fault.key + "\n" + fault.detail;
    if (kept.mended) {
      EXPECT_TRUE(outcome.faults.empty()) << kept.fault << faults;
    } else {
      const bool still = std::any_of(outcome.faults.begin(), outcome.faults.end(),
                                     [&kept](const Fault& f) { return f.key.starts_with(kept.fault); });
      std::cout << (still ? "still fails: " : "now holds (mark it mended): ") << kept.fault << std::endl;
    }
  }
}

}  // namespace
}  // namespace rovindel::testing
