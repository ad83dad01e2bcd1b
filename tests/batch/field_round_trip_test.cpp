// Every field a part's page and the mounting page edit, set in turn to a
// value with more digits than the page shows, in a millimetre session, in an
// inch session and after a change of unit: the design saved, opened in a
// fresh program and saved again is the same file, the same design and the
// same property set, and `rovindel build` opens the file into that design.
// Once a kind and session, with every field so set, the part Create builds
// in the window, the part of the file opened in a fresh program and the
// part `rovindel build` makes of it are the same part.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "addin/available_builders.h"
#include "addin/create_command.h"
#include "batch/batch_build.h"
#include "batch/batch_design_open.h"
#include "core/number_entry.h"
#include "desk.h"
#include "one_part.h"
#include "persistence/design_file_unit.h"
#include "persistence/write_custom_info.h"
#include "platform/cad/document_json.h"
#include "records/main_window_page.h"
#include "support/design_record_members.h"
#include "support/designer_input.h"
#include "support/number_format.h"
#include "support/temp_dir.h"

namespace rovindel::testing {
namespace {

namespace fs = std::filesystem;

// How the designer works: in a session of one unit, or in one changed to
// the other after the design is opened.
struct Session {
  const char* name;
  const char* unit;  // "RV Units" as the store keeps it
  std::optional<int> changeTo;
};
const Session kSessions[] = {
    {"millimetres", " 0", std::nullopt},
    {"inches", " 3", std::nullopt},
    {"millimetres changed to inches", " 0", kInchesUnit},
};

// A design of each kind to start from, with the records of the design that
// hold its values.
struct KindCase {
  const char* example;
  std::vector<std::string> records;  // prefixes of the members' names
};
// Each part's stored mounting, and the bevel members' hubs, which live
// beside the mounting page's current values; those are the page's own.
const std::vector<std::string> kMountingRecords = {"MountingSlots::", "CurrentMounting::Bevel"};

std::vector<std::string> With(std::vector<std::string> records) {
  records.insert(records.end(), kMountingRecords.begin(), kMountingRecords.end());
  return records;
}

const KindCase kKinds[] = {
    {"spur_gear.rvd", With({"SpurDesign::"})},
    {"helical_gear.rvd", With({"SpurDesign::"})},
    {"straight_bevel_pinion.rvd", With({"BevelDesign::"})},
    {"ansi_sprocket.rvd", With({"ChainData::"})},
    {"timing_pulley.rvd", With({"GearBeltPulley::"})},
    {"v_belt_pulley.rvd", With({"VBeltPulley::"})},
    {"poly_v_pulley.rvd", With({"VBeltPulley::"})},
    {"worm_set.rvd", With({"WormDesign::"})},
    {"metric_spline.rvd", With({"SplineData::"})},
};

fs::path Example(const std::string& name) { return fs::path(ROVINDEL_EXAMPLES) / name; }

// A box of the page the designer can type a number with decimals into.
bool TakesDecimals(const forms::Control& c, int page) {
  if (c.Page() != page || c.Kind() != forms::ControlKind::TextBox || !Editable(c)) return false;
  const std::string& text = c.Text();
  return text.find('.') != std::string::npos && LeadingNumber(text) != 0;
}

// A number with more digits than any page shows.
std::string Digits(double value) { return CharsOf(value, std::chars_format::fixed, 9); }

// The designer types into a box and leaves it.
void TypeAndLeave(Desk& d, forms::Control& box, const std::string& text) {
  box.SetFocus();
  Enter(box, text);
  d.w().SSTab1.SetFocus();
}

// The part mounted with a hub on its first side and its bores, each length
// with more digits than the page shows, where the part takes them.
void Mount(Desk& d) {
  MainWindowControls& w = d.w();
  const double perInch = d.design().units.UnitsPerInch;
  const int page = w.SSTab1.Tab();
  d.Page(kMountingPage);
  if (w.chkHub(1).Enabled.Get()) Tick(w.chkHub(1));
  const std::pair<forms::Control*, double> lengths[] = {{&w.txtHubDiameter, 1.0123457},
                                                        {&w.txtHubProjection, 0.4012346},
                                                        {&w.txtFillet, 0.0312345},
                                                        {&w.txtBore(2), 0.4012345},
                                                        {&w.txtBore(1), 0.2012345}};
  for (const auto& [box, inches] : lengths)
    if (Editable(*box)) TypeAndLeave(d, *box, Digits(inches * perInch));
  d.Page(page);
}

// The design a case starts from: the example opened, the unit changed, and
// the part mounted.
void Start(Desk& d, const KindCase& kind, const Session& session) {
  d.Open(Example(kind.example));
  if (session.changeTo) d.Units(*session.changeTo);
  Mount(d);
}

// Every field of the part's page and of the mounting page that holds a
// number with decimals, each by its page and full name.
std::vector<std::pair<int, std::string>> EditedFields(Desk& d) {
  std::vector<std::pair<int, std::string>> fields;
  const int page = d.w().SSTab1.Tab();
  for (const int shown : {page, static_cast<int>(kMountingPage)}) {
    d.Page(shown);
    for (forms::Control* c : d.w().Controls())
      if (TakesDecimals(*c, shown)) fields.emplace_back(shown, c->FullName());
  }
  d.Page(page);
  return fields;
}

// The number the field shows, moved by a few parts in a hundred thousand,
// typed with more digits than the page shows.
void SetField(Desk& d, int page, const std::string& name) {
  const int partPage = d.w().SSTab1.Tab();
  d.Page(page);
  forms::Control* box = ControlNamed(d.w(), name);
  ASSERT_NE(box, nullptr) << name;
  TypeAndLeave(d, *box, Digits(LeadingNumber(box->Text()) * (1 + 3.14159e-5) + 1.2345e-7));
  d.Page(partPage);
}

// The session's unit after the change, the one the design is saved in.
const char* SavedUnit(const Session& session) { return session.changeTo ? " 3" : session.unit; }
// How far a design opened again may part from the one saved: the last few
// bits of a double, in one unit or after a change of unit alike.
constexpr double kReopenedTolerance = 1e-12;

// The field set to more digits and saved: the file opened in a fresh
// program is the design saved, and saved again the same file; `rovindel
// build` opens it into the same design.
void ExpectFieldComesBack(const KindCase& kind, const Session& session, int page, const std::string& name,
                          const fs::path& folder) {
  SCOPED_TRACE(std::string(kind.example) + ", " + session.name + ", " + name);
  const fs::path first = folder / "first.rvd", second = folder / "second.rvd";
  fs::remove(first);
  fs::remove(second);
  Desk d(session.unit);
  Start(d, kind, session);
  SetField(d, page, name);
  d.Save(first);
  const std::string saved = FileText(first);
  {
    Desk e(SavedUnit(session));
    e.Open(first);
    e.Save(second);
    EXPECT_EQ(FileDifference(saved, FileText(second)), "") << "saved again";
    EXPECT_EQ(RecordDifference(d.design(), e.design(), kind.records, kReopenedTolerance), "") << "opened";
  }
  std::unique_ptr<BatchProgram> batch;
  std::ostringstream err;
  EXPECT_EQ(FileDifference(saved, BatchOpened(first, UnitSettings(folder, SavedUnit(session)), batch, err)), "")
      << "opened by the build: " << err.str();
  EXPECT_EQ(RecordDifference(d.design(), batch->program().design, kind.records, kReopenedTolerance), "")
      << "opened by the build";
}

std::vector<std::pair<int, std::string>> FieldsOf(const KindCase& kind, const Session& session) {
  Desk d(session.unit);
  Start(d, kind, session);
  return EditedFields(d);
}

class FieldRoundTrip : public ::testing::TestWithParam<std::tuple<size_t, size_t>> {};

TEST_P(FieldRoundTrip, EveryFieldComesBackToTheDigit) {
  const KindCase& kind = kKinds[std::get<0>(GetParam())];
  const Session& session = kSessions[std::get<1>(GetParam())];
  const TempDir folder;
  const std::vector<std::pair<int, std::string>> fields = FieldsOf(kind, session);
  ASSERT_FALSE(fields.empty());
  for (const auto& [page, name] : fields)
    ExpectFieldComesBack(kind, session, page, name, folder.path());
}

// With every field set to more digits, the part Create builds in the
// window, the part of the saved file opened in a fresh program and the part
// `rovindel build` makes of it are one part.
void ExpectOnePart(const KindCase& kind, const Session& session) {
  SCOPED_TRACE(std::string(kind.example) + ", " + session.name);
  const TempDir folder;
  const fs::path file = folder / "design.rvd";
  Desk d(session.unit);
  Start(d, kind, session);
  for (const auto& [page, name] : EditedFields(d)) SetField(d, page, name);
  const std::vector<PartOutline> window = Outlines(BuiltBy(d));
  d.Save(file);
  {
    SCOPED_TRACE("opened in a fresh program");
    Desk e(SavedUnit(session));
    e.Open(file);
    ExpectSameParts(window, Outlines(BuiltBy(e)));
  }
  {
    SCOPED_TRACE("built by rovindel build");
    const std::vector<std::unique_ptr<cad::Document>> built =
        BuiltByTheBuild(file, UnitSettings(folder.path(), SavedUnit(session)), folder.path());
    std::vector<const cad::Document*> parts;
    for (const auto& part : built) parts.push_back(part.get());
    ExpectSameParts(window, Outlines(parts));
  }
}

class SavedPartRoundTrip : public ::testing::TestWithParam<std::tuple<size_t, size_t>> {};

TEST_P(SavedPartRoundTrip, WindowFileAndBuildMakeOnePart) {
  ExpectOnePart(kKinds[std::get<0>(GetParam())], kSessions[std::get<1>(GetParam())]);
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<size_t, size_t>>& info) {
  std::string name = fs::path(kKinds[std::get<0>(info.param)].example).stem().string() + "_in_" +
                     kSessions[std::get<1>(info.param)].name;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Kinds, FieldRoundTrip,
                         ::testing::Combine(::testing::Range<size_t>(0, std::size(kKinds)),
                                            ::testing::Range<size_t>(0, std::size(kSessions))),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(Kinds, SavedPartRoundTrip,
                         ::testing::Combine(::testing::Range<size_t>(0, std::size(kKinds)),
                                            ::testing::Range<size_t>(0, std::size(kSessions))),
                         CaseName);

}  // namespace
}  // namespace rovindel::testing
