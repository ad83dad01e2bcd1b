// Every example design is one part whatever the unit. Opened in a session of
// each unit the Units menu offers, it builds the same solid as in a
// millimetre session, to a thousand-millionth of its volume, with the same
// features, and writes the same property set, each length in a feature's
// name or a property the same length. Switched on the page from millimetres
// to that unit and back, it is the same design, and every length its page
// shows is the same length. Each example is a suite of its own, which builds
// its millimetre part once and its part in each other unit once; a spur
// gear with a hub, a keyway and a set screw is tried the same way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "addin/available_builders.h"
#include "addin/class1.h"
#include "core/number_entry.h"
#include "core/unit_conversion.h"
#include "core/units.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "platform/cad/solid.h"
#include "platform/forms/message_boxes.h"
#include "platform/settings/settings_store.h"
#include "program/program.h"
#include "support/design_record_members.h"
#include "support/temp_dir.h"
#include "ui/main/main_window_settings.h"

namespace rovindel {
namespace {

namespace fs = std::filesystem;

// The Units menu's items, as "RV Units" keeps them.
struct Unit {
  int item;
  const char* name;
};
constexpr Unit kMillimetres{0, "millimetres"};
constexpr Unit kOtherUnits[] = {{1, "centimetres"}, {2, "metres"}, {3, "inches"}, {4, "feet"}};

// Nobody is there to answer: each question is answered No, as the build
// does; a notice is kept, and none is expected.
class Answers : public forms::MessageBoxes {
 public:
  int Show(const forms::Message& message) override {
    const int buttons = forms::msgbox::Buttons(message.style);
    if (buttons == forms::msgbox::YesNo || buttons == forms::msgbox::YesNoCancel) return forms::msgbox::No;
    notices.push_back(message.prompt);
    return forms::msgbox::DefaultAnswer(message.style);
  }
  std::vector<std::string> notices;
};

class OpenDialog : public forms::CommonDialogs {
 public:
  explicit OpenDialog(std::string design) : design_(std::move(design)) {}
  std::optional<std::string> ShowOpen(const forms::FileDialogRequest&) override { return design_; }
  std::optional<std::string> ShowSave(const forms::FileDialogRequest&) override { return std::nullopt; }
  bool ShowPrinter() override { return false; }
  void ShowHelp(const forms::HelpRequest&) override {}

 private:
  std::string design_;
};

// A length as a text shows it: in metres, and half its last digit.
struct Shown {
  double metres = 0;
  double rounding = 0;
};

// A text with the lengths in it taken out: what is left, with a mark where
// each stood, and the lengths. A length is a number followed at once by a
// unit's text ("6.3500mm", "0.0047ft", "0.101600m "); a range of two
// ("38.1000/37.9730mm") gives both the unit.
struct Worded {
  std::string words;
  std::vector<Shown> lengths;
};

Worded WordedOf(const std::string& text) {
  static const std::regex kLength(R"(((\d*\.?\d+)/)?(\d*\.?\d+)(mm|cm|in|ft|m |m$))");
  Worded worded;
  std::string rest = text;
  std::smatch match;
  while (std::regex_search(rest, match, kLength)) {
    const std::string unit = match[4].str();
    const std::optional<int> item = LengthUnitOf(match[3].str() + unit);
    worded.words += match.prefix().str();
    if (!item) {
      worded.words += match[0].str();
    } else {
      const double perMetre = UnitSystemForIndex(*item).UnitsPerMeter;
      const auto take = [&](const std::string& number) {
        const size_t point = number.find('.');
        const double digits = point == std::string::npos ? 0 : double(number.size() - point - 1);
        worded.lengths.push_back({std::stod(number) / perMetre, 0.5 * std::pow(10.0, -digits) / perMetre});
      };
      if (match[2].matched) take(match[2].str());
      take(match[3].str());
      worded.words += match[2].matched ? "<length>/<length>" : "<length>";
    }
    rest = match.suffix().str();
  }
  worded.words += rest;
  return worded;
}

// A property's value as a length where the set writes the length as a bare
// number of the session's unit.
std::string AsLength(const std::string& property, const std::string& value, const std::string& unit) {
  const bool bare = property == "Lead" || property == "Spline Fillet" || property == "Fillet Radius (Min)";
  return bare && IsBareNumber(value) ? value + unit : value;
}

// Each part built: its solid, its features' names and its property set.
struct Part {
  cad::SolidCheck solid;
  std::vector<std::string> features;
  std::map<std::string, std::string> properties;
};

// What one way of opening an example gives: the lengths its page shows, by
// field, and each part built.
struct Outcome {
  std::string how;
  std::string unit;  // as the session writes it after a length
  std::unique_ptr<DesignRecord> design;
  std::map<std::string, Shown> lengths;
  std::vector<Part> parts;
  std::vector<std::string> notices;
};

// The design opened in a session of `unit` and switched to `switchTo` when
// given; built as Create builds it when `build` says so.
Outcome Open(const fs::path& design, const Unit& unit, const Unit* switchTo, bool build) {
  Outcome outcome;
  outcome.how = std::string("a session in ") + unit.name + (switchTo ? std::string(", switched to ") + switchTo->name : "");
  MemorySettingsStore settings;
  cad::Application cad;
  Answers answers;
  OpenDialog dialogs(design.string());
  auto program = std::make_unique<Program>(
      ProgramServices{.settings = settings, .cad = &cad, .messageBoxes = &answers, .dialogs = &dialogs});
  SaveSetting(*program, "RV Units", " " + std::to_string(unit.item));
  Class1 addin(*program, [&program] { LoadMainWindowWithCommands(*program); });
  EXPECT_TRUE(cad.LoadAddin(addin));
  cad.RunMenuItem(0, "Rovindel@Tessivane");
  MainWindowControls& w = program->main;
  w.mnuOpenSave(0).FireClick();
  if (switchTo) w.mnuUnit(switchTo->item).FireClick();

  const int page = w.SSTab1.Tab();
  for (forms::Control* c : w.Controls()) {
    if (c->Page() != page || c->Kind() != forms::ControlKind::TextBox || !c->Visible.Get()) continue;
    const Worded shown = WordedOf(c->Text());
    if (shown.words == "<length>") outcome.lengths[c->FullName()] = shown.lengths.front();
  }
  outcome.design = std::make_unique<DesignRecord>(program->design);
  outcome.unit = program->design.units.strUnit;
  if (build) {
    if (w.chkCreateCircularPattern.Has(page)) w.chkCreateCircularPattern(page).SetValue(forms::kChecked);
    w.cmdDraw.FireClick();
    for (const BuiltPart& built : program->builtParts) {
      const cad::Document& document = *built.document;
      Part part{cad::CheckSolid(document), {}, {}};
      for (const auto& feature : document.Features()) part.features.push_back(feature->Name());
      if (const auto set = document.CustomProperties().find(""); set != document.CustomProperties().end())
        for (const cad::CustomProperty& property : set->second) part.properties[property.name] = property.value;
      // Each build is given an identifier of its own.
      part.properties.erase("InternalID");
      outcome.parts.push_back(std::move(part));
    }
  }
  outcome.notices = answers.notices;
  return outcome;
}

// `b` says what `a` says: the same words, and each length the same length
// to the digits both show, give or take `more` metres. A length written to
// all its digits is worked out in each unit apart, so its last digits may
// differ.
void ExpectSameText(const std::string& a, const std::string& b, double more, const std::string& what) {
  // A plain number written to all its digits (a coefficient a length over
  // a length gives) is worked out in each unit apart too: the same number
  // to the fifteen digits it was once written to.
  if (const auto x = WrittenNumber(a), y = WrittenNumber(b); x && y) {
    EXPECT_NEAR(*y, *x, 1e-14 * std::abs(*x)) << what << ": \"" << b << "\" against \"" << a << "\"";
    return;
  }
  const Worded wa = WordedOf(a), wb = WordedOf(b);
  EXPECT_EQ(wb.words, wa.words) << what << ": \"" << b << "\" against \"" << a << "\"";
  if (wb.words != wa.words || wa.lengths.size() != wb.lengths.size()) return;
  for (size_t i = 0; i < wa.lengths.size(); ++i)
    EXPECT_NEAR(wb.lengths[i].metres, wa.lengths[i].metres,
                1.0001 * (wa.lengths[i].rounding + wb.lengths[i].rounding) + more +
                    1e-12 * std::abs(wa.lengths[i].metres))
        << what << ": \"" << b << "\" against \"" << a << "\"";
}

// `b`'s parts are `a`'s: one solid each, of the same volume to `volume` of
// it and the same extents to `extent` metres, the same features and the same
// property set.
void ExpectSameParts(const Outcome& a, const Outcome& b, double volume, double extent) {
  SCOPED_TRACE(b.how + " against " + a.how);
  ASSERT_EQ(b.parts.size(), a.parts.size());
  for (size_t k = 0; k < a.parts.size(); ++k) {
    SCOPED_TRACE("part " + std::to_string(k));
    const Part &pa = a.parts[k], &pb = b.parts[k];
    EXPECT_EQ(pb.solid.solids, 1);
    EXPECT_NEAR(pb.solid.volume, pa.solid.volume, volume * pa.solid.volume);
    for (auto axis : {&cad::Vec3::x, &cad::Vec3::y, &cad::Vec3::z})
      EXPECT_NEAR(pb.solid.boxMax.*axis - pb.solid.boxMin.*axis, pa.solid.boxMax.*axis - pa.solid.boxMin.*axis,
                  extent);
    ASSERT_EQ(pb.features.size(), pa.features.size());
    for (size_t i = 0; i < pa.features.size(); ++i)
      ExpectSameText(pa.features[i], pb.features[i], 0, "feature " + std::to_string(i));
    for (const auto& [name, value] : pa.properties) {
      const auto written = pb.properties.find(name);
      if (written == pb.properties.end()) {
        ADD_FAILURE() << "\"" << name << "\" is not written";
        continue;
      }
      ExpectSameText(AsLength(name, value, a.unit), AsLength(name, written->second, b.unit), 0,
                     "\"" + name + "\"");
    }
    EXPECT_EQ(pb.properties.size(), pa.properties.size());
  }
}

// Each field of `b`'s page shows the length `a`'s shows, each rounded to the
// digits it shows, give or take `more`.
void ExpectSamePage(const Outcome& a, const Outcome& b, double more) {
  SCOPED_TRACE(b.how + " against " + a.how);
  for (const auto& [field, length] : a.lengths) {
    const auto shown = b.lengths.find(field);
    ASSERT_NE(shown, b.lengths.end()) << field << " shows no length";
    EXPECT_NEAR(shown->second.metres, length.metres, 1.0001 * (length.rounding + shown->second.rounding) + more)
        << field;
  }
}

// `b` is `a`'s design with every length rescaled into its unit and nothing else
// changed, to a millionth of each length, and to a thousandth of a
// micrometre where a length is the small difference of two others: far
// within the kernel's tolerance. The builders read the design alone, so it
// builds the same part. The spline's lengths are the spline
// calculation's, given again in the new unit, the tooth point tables are
// made again for each build, and the unit is the one asked for.
void ExpectRescaled(const Outcome& a, const Outcome& b) {
  SCOPED_TRACE(b.how + " against " + a.how);
  DesignRecord expected = *a.design;
  RescaleDesignLengths(expected, a.design->units, b.design->units);
  DesignRecord got = *b.design;
  for (const testing::Member& member : testing::AllMembers()) {
    if (member.name.starts_with("SplineData::") || member.name.starts_with("ToothGeometryArrays::") ||
        member.name.starts_with("UnitSystem::"))
      continue;
    std::vector<double> want, have;
    member.numbers(expected, [&want](double& value, bool) { want.push_back(value); });
    member.numbers(got, [&have](double& value, bool) { have.push_back(value); });
    ASSERT_EQ(have.size(), want.size()) << member.name;
    for (size_t i = 0; i < want.size(); ++i)
      EXPECT_NEAR(have[i], want[i], 1e-6 * std::abs(want[i]) + 1e-9) << member.name << " element " << i;
  }
}

// An example in a unit.
struct Session {
  const char* example;
  Unit unit;
};

void PrintTo(const Session& s, std::ostream* out) { *out << s.example << " in " << s.unit.name; }

class ExampleInEveryUnit : public ::testing::TestWithParam<Session> {
 protected:
  // The design file the session opens.
  static fs::path Design(const Session& s) { return fs::path(ROVINDEL_EXAMPLES) / s.example; }
  // The design built in a millimetre session, once a suite.
  static const Outcome& InMillimetres(const Session& s) {
    static std::map<fs::path, Outcome> built;
    const fs::path design = Design(s);
    auto found = built.find(design);
    if (found == built.end()) found = built.emplace(design, Open(design, kMillimetres, nullptr, true)).first;
    return found->second;
  }
};

// A change of unit keeps every length of the design, so the design after it
// builds the part built before. A file opened in either unit holds the same
// lengths, and where a page's formula gives a length the file shows, the page
// keeps its own in every unit alike: the two sessions build the same solid.
TEST_P(ExampleInEveryUnit, BuildsTheSamePartAsInMillimetresAndShowsTheSameLengths) {
  const Session& s = GetParam();
  const std::string example = s.example;
  const fs::path design = Design(s);
  const Outcome& millimetres = InMillimetres(s);
  const Outcome other = Open(design, s.unit, nullptr, true);
  const Outcome millimetresToOther = Open(design, kMillimetres, &s.unit, false);
  const Outcome otherToMillimetres = Open(design, s.unit, &kMillimetres, false);
  ASSERT_FALSE(millimetres.parts.empty()) << example << " built nothing in " << millimetres.how;
  for (const Outcome* way : {&millimetres, &other, &millimetresToOther, &otherToMillimetres})
    EXPECT_TRUE(way->notices.empty()) << way->how << ": " << way->notices.front();

  // Kernel lengths agree to far less than a nanometre; a box is the
  // faces' own, found by a search over each curved face.
  ExpectSameParts(millimetres, other, 1e-9, 1e-9);
  ExpectRescaled(millimetres, millimetresToOther);
  ExpectRescaled(other, otherToMillimetres);
  ExpectSamePage(millimetres, millimetresToOther, 0);
  ExpectSamePage(other, otherToMillimetres, 0);
  ExpectSamePage(millimetres, other, 0);
}

// The examples given a suite below.
std::vector<std::string>& Listed() {
  static std::vector<std::string> examples;
  return examples;
}

std::vector<Session> Sessions(const char* example) {
  Listed().push_back(example);
  std::vector<Session> sessions;
  for (const Unit& unit : kOtherUnits) sessions.push_back({example, unit});
  return sessions;
}

std::string UnitName(const ::testing::TestParamInfo<Session>& info) { return info.param.unit.name; }

#define EXAMPLE_IN_EVERY_UNIT(Name, ...) \
  INSTANTIATE_TEST_SUITE_P(Name, ExampleInEveryUnit, ::testing::ValuesIn(Sessions(__VA_ARGS__)), UnitName)

EXAMPLE_IN_EVERY_UNIT(SpurGear, "spur_gear.rvd");
EXAMPLE_IN_EVERY_UNIT(HelicalGear, "helical_gear.rvd");
EXAMPLE_IN_EVERY_UNIT(InternalGear, "internal_gear.rvd");
EXAMPLE_IN_EVERY_UNIT(Rack, "rack.rvd");
EXAMPLE_IN_EVERY_UNIT(StraightBevelGear, "straight_bevel_gear.rvd");
EXAMPLE_IN_EVERY_UNIT(StraightBevelPinion, "straight_bevel_pinion.rvd");
EXAMPLE_IN_EVERY_UNIT(SpiralBevelPinion, "spiral_bevel_pinion.rvd");
EXAMPLE_IN_EVERY_UNIT(WormSet, "worm_set.rvd");
EXAMPLE_IN_EVERY_UNIT(AnsiSprocket, "ansi_sprocket.rvd");
EXAMPLE_IN_EVERY_UNIT(DinSprocket, "din_sprocket.rvd");
EXAMPLE_IN_EVERY_UNIT(TimingPulley, "timing_pulley.rvd");
EXAMPLE_IN_EVERY_UNIT(TimingPulleyHtd, "timing_pulley_htd.rvd");
EXAMPLE_IN_EVERY_UNIT(VBeltPulley, "v_belt_pulley.rvd");
EXAMPLE_IN_EVERY_UNIT(PolyVPulley, "poly_v_pulley.rvd");
EXAMPLE_IN_EVERY_UNIT(InchSpline, "inch_spline.rvd");
EXAMPLE_IN_EVERY_UNIT(MetricSpline, "metric_spline.rvd");
// The set screw's hole steps down to its tap drill just beyond the keyway's
// top, by one length in every unit.
EXAMPLE_IN_EVERY_UNIT(MountedSpurGear, "mounted_spur_gear.rvd");
EXAMPLE_IN_EVERY_UNIT(BushedVBeltPulley, "bushed_v_belt_pulley.rvd");

TEST(ExamplesInEveryUnit, AreEveryExampleOfTheFolder) {
  std::vector<std::string> examples;
  for (const auto& file : fs::directory_iterator(ROVINDEL_EXAMPLES))
    if (file.path().extension() == ".rvd") examples.push_back(file.path().filename().string());
  std::vector<std::string> listed = Listed();
  std::sort(examples.begin(), examples.end());
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, examples);
}

}  // namespace
}  // namespace rovindel
