// What tells the paths of one design apart: the window that made it, the
// file it saved opened in a fresh program, and `rovindel build` of that
// file. Each compares what it can: the design record number by number, the
// design file line by line, the parts built by their solids, features and
// property sets.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "batch/batch_build.h"
#include "batch/batch_design_open.h"
#include "desk.h"
#include "persistence/write_custom_info.h"
#include "platform/cad/document_json.h"
#include "support/design_record_members.h"
#include "support/number_format.h"

namespace rovindel::testing {

inline forms::Control* ControlNamed(forms::Form& form, const std::string& fullName) {
  for (forms::Control* c : form.Controls())
    if (c->FullName() == fullName) return c;
  return nullptr;
}

inline bool Editable(const forms::Control& c) { return c.Visible.Get() && c.Enabled.Get() && !c.Locked.Get(); }

// The numbers of the records that hold the design, each record named by
// the prefix of its members' names.
inline std::vector<std::pair<std::string, double>> RecordNumbers(DesignRecord& design,
                                                                 const std::vector<std::string>& records) {
  std::vector<std::pair<std::string, double>> numbers;
  for (const Member& member : AllMembers()) {
    bool held = false;
    for (const std::string& prefix : records) held = held || member.name.starts_with(prefix);
    if (!held) continue;
    member.numbers(design, [&](double& value, bool) { numbers.emplace_back(member.name, value); });
  }
  return numbers;
}

// What differs between two designs, number by number, beyond `digits` of
// the numbers, or of `floor` for a number smaller than it (one worked out as
// a difference of larger ones): "" when they are the same design.
inline std::string RecordDifference(DesignRecord& a, DesignRecord& b, const std::vector<std::string>& records,
                                    double digits, double floor = 0) {
  const auto want = RecordNumbers(a, records), have = RecordNumbers(b, records);
  if (have.size() != want.size()) return "another count of numbers";
  std::string text;
  for (size_t i = 0; i < want.size(); ++i) {
    const double w = want[i].second, h = have[i].second;
    if ((std::isnan(w) && std::isnan(h)) || std::abs(h - w) <= digits * std::max(std::abs(w), floor)) continue;
    text += "\n  " + want[i].first + " " + CharsOf(w) + " became " + CharsOf(h);
  }
  return text;
}

// A settings file of a session in the unit, "RV Units" as the store keeps it.
inline std::filesystem::path UnitSettings(const std::filesystem::path& folder, const char* unit) {
  const std::filesystem::path settings = folder / "settings.ini";
  std::ofstream(settings) << "[Rovindel]\n\"RV Units\"=\"" << unit << "\"\n";
  return settings;
}

// The file opened as `rovindel build` opens it, over the settings file, and
// saved again; "" where it was refused.
inline std::string BatchOpened(const std::filesystem::path& file, const std::filesystem::path& settings,
                               std::unique_ptr<BatchProgram>& batch, std::ostream& err) {
  BatchServices services;
  services.settings = settings;
  batch = std::make_unique<BatchProgram>(services, err, nullptr);
  EXPECT_TRUE(batch->Connect());
  DesignTemplateFile read;
  const bool opened = ReadDesignForBatch(file, read, err) &&
                      OpenDesignForBatch(batch->program(), read, file.string(), batch->messages(), err);
  return opened ? DesignFileText(batch->program()) : "";
}

// Each part built, by its features: its solid where `solids`, its features
// and its property set.
inline std::vector<PartOutline> Outlines(const std::vector<const cad::Document*>& parts, bool solids = true) {
  std::vector<PartOutline> outlines;
  for (const cad::Document* part : parts) {
    PartOutline outline{solids ? cad::CheckSolid(*part) : cad::SolidCheck{}, {}, PropertiesOf(*part)};
    for (const auto& feature : part->Features()) outline.features.push_back(feature->Name());
    outlines.push_back(std::move(outline));
  }
  std::sort(outlines.begin(), outlines.end(),
            [](const PartOutline& a, const PartOutline& b) { return a.features < b.features; });
  return outlines;
}

// Create pressed in the window: the parts it built.
inline std::vector<const cad::Document*> BuiltBy(Desk& d) {
  d.Build();
  std::vector<const cad::Document*> parts;
  for (const BuiltPart& part : d.p().builtParts) parts.push_back(part.document);
  return parts;
}

// The parts `rovindel build` writes for the file, over the settings file,
// read back; none where it built none, with what it said in `said`.
inline std::vector<std::unique_ptr<cad::Document>> BuiltByTheBuild(const std::filesystem::path& file,
                                                                   const std::filesystem::path& settings,
                                                                   const std::filesystem::path& folder,
                                                                   std::string* said = nullptr) {
  BatchServices services;
  services.settings = settings;
  std::ostringstream printed, messages;
  const std::filesystem::path out = folder / "built";
  const int status = RunBuild({file.string(), "--out", out.string()}, printed, messages, services);
  if (said != nullptr)
    *said = messages.str();
  else
    EXPECT_EQ(status, 0) << messages.str();
  std::vector<std::unique_ptr<cad::Document>> parts;
  if (status != 0) return parts;
  for (const auto& entry : std::filesystem::directory_iterator(out))
    if (entry.path().extension() == ".json")
      if (auto document = cad::LoadDocument(entry.path());
          document->GetType() == static_cast<int>(cad::DocumentType::Part))
        parts.push_back(std::move(document));
  return parts;
}

// Solids compared where both outlines hold one.
inline void ExpectSameParts(const std::vector<PartOutline>& a, const std::vector<PartOutline>& b) {
  ASSERT_EQ(b.size(), a.size());
  for (size_t k = 0; k < a.size(); ++k) ExpectSamePart(a[k], b[k]);
}

}  // namespace rovindel::testing
