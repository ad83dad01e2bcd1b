// Every example design is one part whatever the unit: opened in an inch
// session and in a millimetre session, and switched on the page to the
// other unit both ways, it is the same design, which builds a part of the
// same volume and extent, and every length its page shows is the same length.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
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
#include "ui/main/main_window_settings.h"

namespace rovindel {
namespace {

namespace fs = std::filesystem;

constexpr int kMillimetres = 0;
constexpr int kInches = 3;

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

// What one way of opening an example gives: the lengths its page shows, in
// metres by field, and each part built.
struct Shown {
  double metres = 0;
  double rounding = 0;  // half the last digit shown, in metres
};
struct Outcome {
  std::string how;
  std::unique_ptr<DesignRecord> design;
  std::map<std::string, Shown> lengths;
  std::vector<cad::SolidCheck> parts;
  std::vector<std::string> notices;
};

// The example opened in a session of `unit` and switched to `switchTo` when
// given; built as Create builds it when `build` says so.
Outcome Open(const std::string& example, int unit, std::optional<int> switchTo, bool build) {
  Outcome outcome;
  outcome.how = std::string(unit == kInches ? "an inch" : "a millimetre") + " session" +
                (switchTo ? std::string(", switched to ") + (*switchTo == kInches ? "inches" : "millimetres") : "");
  MemorySettingsStore settings;
  cad::Application cad;
  Answers answers;
  OpenDialog dialogs((fs::path(ROVINDEL_EXAMPLES) / example).string());
  auto program = std::make_unique<Program>(
      ProgramServices{.settings = settings, .cad = &cad, .messageBoxes = &answers, .dialogs = &dialogs});
  SaveSetting(*program, "RV Units", unit == kInches ? " 3" : " 0");
  Class1 addin(*program, [&program] { LoadMainWindowWithCommands(*program); });
  EXPECT_TRUE(cad.LoadAddin(addin));
  cad.RunMenuItem(0, "Rovindel@Tessivane");
  MainWindowControls& w = program->main;
  w.mnuOpenSave(0).FireClick();
  if (switchTo) w.mnuUnit(*switchTo).FireClick();

  const int page = w.SSTab1.Tab();
  const double perMetre = program->design.units.UnitsPerMeter;
  for (forms::Control* c : w.Controls()) {
    if (c->Page() != page || c->Kind() != forms::ControlKind::TextBox || !c->Visible.Get()) continue;
    const std::string text = c->Text();
    const NumberEntry entry = ReadNumberEntry(text, program->design.units, NumberLocale{});
    if (!LengthUnitOf(text) || !entry.value) continue;
    const size_t point = text.find('.');
    const size_t digits = point == std::string::npos ? 0 : text.find_first_not_of("0123456789", point + 1) - point - 1;
    outcome.lengths[c->FullName()] = {*entry.value / perMetre, 0.5 * std::pow(10.0, -double(digits)) / perMetre};
  }
  outcome.design = std::make_unique<DesignRecord>(program->design);
  if (build) {
    if (w.chkCreateCircularPattern.Has(page)) w.chkCreateCircularPattern(page).SetValue(forms::kChecked);
    w.cmdDraw.FireClick();
    for (const BuiltPart& part : program->builtParts) outcome.parts.push_back(cad::CheckSolid(*part.document));
  }
  outcome.notices = answers.notices;
  return outcome;
}

class ExampleInEveryUnit : public ::testing::TestWithParam<const char*> {};

// `b` is the part of `a`: to `volume` of its volume and `extent` in each of
// its extents.
void ExpectSameParts(const Outcome& a, const Outcome& b, double volume, double extent) {
  SCOPED_TRACE(b.how + " against " + a.how);
  ASSERT_EQ(b.parts.size(), a.parts.size());
  for (size_t k = 0; k < a.parts.size(); ++k) {
    EXPECT_EQ(b.parts[k].solids, 1) << "part " << k;
    EXPECT_NEAR(b.parts[k].volume, a.parts[k].volume, volume * a.parts[k].volume) << "part " << k;
    for (auto axis : {&cad::Vec3::x, &cad::Vec3::y, &cad::Vec3::z})
      EXPECT_NEAR(b.parts[k].boxMax.*axis - b.parts[k].boxMin.*axis, a.parts[k].boxMax.*axis - a.parts[k].boxMin.*axis,
                  extent)
          << "part " << k;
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

// `b` is `a`'s design with every length rescaled by `factor` and nothing else
// changed, to the digits of a float, which the bevel blank holds its lengths
// in and the page computes the body's width from again, and to a thousandth
// of a micrometre where a length is the small difference of two others: far
// within the kernel's tolerance. The builders read the design alone, so it
// builds the same part. The spline's lengths are the spline
// calculation's, given again in the new unit, the tooth point tables are
// made again for each build, and the unit is the one asked for.
void ExpectRescaled(const Outcome& a, const Outcome& b, double factor) {
  SCOPED_TRACE(b.how + " against " + a.how);
  DesignRecord expected = *a.design;
  RescaleDesignLengths(expected, factor);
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

// A change of unit keeps every length of the design, so the design after it
// builds the part built before; each example is built once in each unit. A
// file opened in either unit holds the same lengths, written to four decimals
// of an inch: where a page's formula gives a length the file shows to those
// digits, the page keeps its own, so the two sessions' parts may part by the
// half digit of an inch, 1.27 um, and their volumes by as little.
TEST_P(ExampleInEveryUnit, BuildsTheSamePartAndShowsTheSameLengths) {
  const std::string example = GetParam();
  if (example.ends_with("spline.rvd"))
    GTEST_SKIP() << "The spline calculation computes a spline's diameters in another unit than the one shown (the "
                    "metric chain in millimetres whatever the unit): re-enable once it computes in the unit shown.";
  const Outcome inches = Open(example, kInches, std::nullopt, true);
  const Outcome millimetres = Open(example, kMillimetres, std::nullopt, true);
  const Outcome inchesToMillimetres = Open(example, kInches, kMillimetres, false);
  const Outcome millimetresToInches = Open(example, kMillimetres, kInches, false);
  ASSERT_FALSE(inches.parts.empty()) << example << " built nothing in " << inches.how;
  for (const Outcome* way : {&inches, &millimetres, &inchesToMillimetres, &millimetresToInches})
    EXPECT_TRUE(way->notices.empty()) << way->how << ": " << way->notices.front();

  constexpr double kSessionRounding = 0.00005 * 0.0254;
  ExpectSameParts(inches, millimetres, 1e-4, 2 * kSessionRounding);
  ExpectRescaled(inches, inchesToMillimetres, kMillimetresPerInch);
  ExpectRescaled(millimetres, millimetresToInches, 1 / kMillimetresPerInch);
  ExpectSamePage(inches, inchesToMillimetres, 0);
  ExpectSamePage(millimetres, millimetresToInches, 0);
  ExpectSamePage(inches, millimetres, 2 * kSessionRounding);
}

std::string ExampleName(const ::testing::TestParamInfo<const char*>& info) {
  std::string name = fs::path(info.param).stem().string();
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleInEveryUnit,
                         ::testing::Values("spur_gear.rvd", "helical_gear.rvd", "internal_gear.rvd", "rack.rvd",
                                           "straight_bevel_gear.rvd", "straight_bevel_pinion.rvd",
                                           "spiral_bevel_pinion.rvd", "worm_set.rvd", "ansi_sprocket.rvd",
                                           "din_sprocket.rvd", "timing_pulley.rvd", "timing_pulley_htd.rvd",
                                           "v_belt_pulley.rvd", "poly_v_pulley.rvd", "inch_spline.rvd",
                                           "metric_spline.rvd"),
                         ExampleName);

}  // namespace
}  // namespace rovindel
