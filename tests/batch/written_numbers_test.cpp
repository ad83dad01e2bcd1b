// A number the design is built from is written to every digit it needs, so
// the design opened again is the design saved, in a fresh program of either
// unit and in `rovindel build`: a bore on a key table's bound keeps its key
// whichever unit saved it, and saving what was opened writes the same file.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch_design_open.h"
#include "core/bore_key_table.h"
#include "core/number_entry.h"
#include "core/units.h"
#include "desk.h"
#include "edited_example.h"
#include "records/main_window_page.h"
#include "support/design_record_members.h"
#include "support/designer_input.h"
#include "support/number_format.h"
#include "support/temp_dir.h"

namespace rovindel::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kMillimetres = " 0";
constexpr const char* kInches = " 3";

// The key Create cuts for the design's bore, in inches.
double KeyWidthOf(const DesignRecord& design) {
  KeyRecord key;
  LookUpBoreKey(key, design.mounting.BoreDiameter, design.mounting.MountingStyle, design.units.UnitsPerInch);
  return key.KeyWidth;
}

// The design `rovindel build` opens the file into, in a session of the unit.
struct BuildOpened {
  std::unique_ptr<BatchProgram> batch;
  std::ostringstream err;
};
std::unique_ptr<BuildOpened> OpenedByTheBuild(const fs::path& file, const fs::path& folder, const char* unit) {
  auto open = std::make_unique<BuildOpened>();
  BatchServices services;
  services.settings = folder / "settings.ini";
  std::ofstream(services.settings) << "[Rovindel]\n\"RV Units\"=\"" << unit << "\"\n";
  open->batch = std::make_unique<BatchProgram>(services, open->err, nullptr);
  EXPECT_TRUE(open->batch->Connect());
  DesignTemplateFile read;
  EXPECT_TRUE(ReadDesignForBatch(file, read, open->err) &&
              OpenDesignForBatch(open->batch->program(), read, file.string(), open->batch->messages(), open->err))
      << open->err.str();
  return open;
}

// The spur example bored on a bound of the key table of its style, opened in
// a session of the other unit and saved there: the file holds the bore to
// every digit, and opened again in either unit, saved again, or opened by
// the build, the design cuts the key of the bore as it was typed. The issue's
// case is the first: 12 mm with the British standard key, 4 mm and not 5 mm.
TEST(WrittenNumbers, ABoreOnAKeyTableBoundKeepsItsKeyWhicheverUnitSavedIt) {
  const struct {
    const char* bore;  // as the file gives it
    int16_t style;
    double bore_;      // the bore in its own unit
    double perInch;    // of that unit
    const char* savedIn;
  } cases[] = {
      {"12mm", mounting_style::kBritishMetric, 12, kMillimetresPerInch, kInches},
      {"6mm", mounting_style::kBritishMetric, 6, kMillimetresPerInch, kInches},
      {"8mm", mounting_style::kBritishMetric, 8, kMillimetresPerInch, kInches},
      {"10mm", mounting_style::kBritishMetric, 10, kMillimetresPerInch, kInches},
      {"22mm", mounting_style::kBritishMetric, 22, kMillimetresPerInch, kInches},
      {"44mm", mounting_style::kBritishMetric, 44, kMillimetresPerInch, kInches},
      {"65mm", mounting_style::kBritishMetric, 65, kMillimetresPerInch, kInches},
      {"0.4375in", mounting_style::kAnsiSquare, 0.4375, 1, kMillimetres},
      {"0.875in", mounting_style::kAnsiSquare, 0.875, 1, kMillimetres},
      {"1.75in", mounting_style::kAnsiSquare, 1.75, 1, kMillimetres},
  };
  const TempDir folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bore);
    KeyRecord typed;
    LookUpBoreKey(typed, c.bore_, c.style, c.perInch);
    const fs::path example = folder / "example.rvd", saved = folder / "saved.rvd", again = folder / "again.rvd";
    for (const fs::path& file : {example, saved, again}) fs::remove(file);
    std::ofstream(example, std::ios::binary)
        << ExampleWith("spur_gear.rvd",
                       {{"Bore", "\"" + std::string(c.bore) + "\""}, {"MountingStyle", " " + std::to_string(c.style) + " "}});
    {
      Desk d(c.savedIn);
      d.Open(example);
      d.Save(saved);
    }
    const std::string file = FileText(saved);
    const NumberEntry written = ReadNumberEntry(FileValue(file, "Bore").substr(1, FileValue(file, "Bore").size() - 2),
                                                UnitSystemForIndex(c.savedIn == kInches ? 3 : 0), NumberLocale{});
    ASSERT_TRUE(written.value);
    EXPECT_EQ(*written.value, c.bore_ / c.perInch * (c.savedIn == kInches ? 1 : kMillimetresPerInch));
    for (const char* unit : {kMillimetres, kInches}) {
      Desk e(unit);
      e.Open(saved);
      EXPECT_EQ(KeyWidthOf(e.design()), typed.KeyWidth) << "opened in" << unit;
      if (unit == c.savedIn) {
        e.Save(again);
        EXPECT_EQ(FileDifference(file, FileText(again)), "") << "saved again";
      }
      EXPECT_EQ(KeyWidthOf(OpenedByTheBuild(saved, folder.path(), unit)->batch->program().design), typed.KeyWidth)
          << "opened by the build in" << unit;
    }
  }
}

// The inch bound 7/16 in typed as 11.1125 mm takes the inch designer's key
// for 0.4375 in, 3/32 in, not the next row's 1/8 in.
TEST(WrittenNumbers, AnInchBoundTypedInMillimetresTakesTheInchDesignersKey) {
  for (const auto& [unit, bore] : {std::pair{kMillimetres, "11.1125"}, std::pair{kInches, "0.4375"}}) {
    Desk d(unit);
    d.Open(fs::path(ROVINDEL_EXAMPLES) / "spur_gear.rvd");
    d.Page(kMountingPage);
    Choose(d.w().cmbKeySeat, "ANSI standard square keyway");
    Enter(d.w().txtBore(2), bore);
    d.Page(kSpurPage);
    EXPECT_EQ(d.design().mounting.KeyWidth, 0.09375) << bore;
  }
}

// The numbers of the gear set that differ between two designs, bit for bit,
// but for an external set's ring diameter: built from by no part, its file
// keeps it as the page shows it.
std::string SpurDifference(DesignRecord& a, DesignRecord& b) {
  std::vector<double> theirs;
  for (const Member& member : AllMembers())
    if (member.name.starts_with("SpurDesign::")) member.numbers(b, [&](double& v, bool) { theirs.push_back(v); });
  std::string text;
  size_t k = 0;
  for (const Member& member : AllMembers())
    if (member.name.starts_with("SpurDesign::"))
      member.numbers(a, [&](double& v, bool) {
        const double w = theirs.at(k++);
        if (member.name == "SpurDesign::InternalOD" && a.spur.Internal != 1) return;
        if (v != w && !(std::isnan(v) && std::isnan(w))) text += "\n  " + member.name + " " + CharsOf(v) + " became " + CharsOf(w);
      });
  return text;
}

// A design saved, opened in a fresh program and saved again is the same
// file: a helical set whose helix the designer typed, where the normal pitch
// worked back from the transverse one drifted in its last digits (8 written
// as 7.99999999999999), and the automatic PGT and fine-pitch sets of a
// 13-tooth pinion, whose spur pressure angle Open worked out again through
// its tangent (14.500000000000002). The set opened is the set saved, to the
// last bit of every number: the PGT and fine-pitch factors the page worked in
// single precision gave a pinion whose tooth sketch changed its arcs when
// opened.
TEST(WrittenNumbers, SaveOpenSaveWritesTheSameFile) {
  const TempDir folder;
  const auto saveOpenSave = [&](const char* unit, const std::function<void(Desk&)>& design) {
    const fs::path first = folder / "first.rvd", second = folder / "second.rvd";
    fs::remove(first);
    fs::remove(second);
    Desk d(unit);
    design(d);
    d.Save(first);
    Desk e(unit);
    e.Open(first);
    e.Save(second);
    EXPECT_EQ(FileDifference(FileText(first), FileText(second)), "");
    EXPECT_EQ(SpurDifference(d.design(), e.design()), "") << "opened";
    return FileText(first);
  };
  for (const char* unit : {kMillimetres, kInches})
    for (const char* modification : {"Manual only", "Automatic only"})
    for (const char* form : {"PGT-2 Tooth Form", "PGT-3 Tooth Form", "Fine Pitch Involute 14.5 deg",
                             "Fine Pitch Involute 20 deg", "Fine Pitch Involute 25 deg"}) {
      SCOPED_TRACE(std::string(form) + ", " + modification + ", unit" + unit);
      saveOpenSave(unit, [form, modification](Desk& d) {
        d.Options([&d, modification] { Choose(d.o().cmbAllowModification, modification); }, Close::kOk);
        d.Open(fs::path(ROVINDEL_EXAMPLES) / "spur_gear.rvd");
        Choose(d.w().cmbToothProportions, form);
        Enter(d.w().txtPinionNumberofTeeth, "13");
        d.w().cmdGearActive.UserClicks();
      });
    }
  for (const char* unit : {kMillimetres, kInches}) {
    for (const char* helix : {"23.123456", "30", "17.5"}) {
      SCOPED_TRACE(std::string(helix) + " deg, unit" + unit);
      const std::string file = saveOpenSave(unit, [helix](Desk& d) {
        d.Open(fs::path(ROVINDEL_EXAMPLES) / "helical_gear.rvd");
        d.w().txtHelicalAngle.SetFocus();
        Enter(d.w().txtHelicalAngle, helix);
        d.w().SSTab1.SetFocus();
        EXPECT_EQ(d.spur().NormalDiametralPitch, 8);
      });
      EXPECT_EQ(FileValue(file, "Normal Diametral Pitch"), " 8 ");
    }
  }
}

// Automatic PGT-2 and PGT-3 pinions, thickened by the forms' rule: the
// pinion's tooth sketch built from the page and from the design reopened
// has the same lines, arcs and splines (one held four arcs where the other
// drew two), as every number of the set is the same.
TEST(WrittenNumbers, AnAutomaticPgtPinionReopenedDrawsTheSameToothSketch) {
  const TempDir folder;
  for (const char* form : {"PGT-2 Tooth Form", "PGT-3 Tooth Form"}) {
    SCOPED_TRACE(form);
    const fs::path file = folder / (std::string(form) + ".rvd");
    Desk d(kInches);
    d.Options([&d] { Choose(d.o().cmbAllowModification, "Automatic only"); }, Close::kOk);
    d.Open(fs::path(ROVINDEL_EXAMPLES) / "spur_gear.rvd");
    Choose(d.w().cmbToothProportions, form);
    Enter(d.w().txtPinionNumberofTeeth, "10");
    d.w().cmdGearActive.UserClicks();
    ASSERT_TRUE(d.design().active.blnPinionActive);
    ASSERT_GT(d.spur().AddendumModification[1], 0);
    const std::map<std::string, std::string> built = d.Create();
    d.Save(file);
    Desk e(kInches);
    e.Open(file);
    ASSERT_TRUE(e.design().active.blnPinionActive);
    const std::map<std::string, std::string> reopened = e.Create();
    for (const char* count : {"LineCount", "ArcCount", "SplineCount"})
      EXPECT_EQ(reopened.at(count), built.at(count)) << count;
  }
}

}  // namespace
}  // namespace rovindel::testing
