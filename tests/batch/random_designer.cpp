#include "random_designer.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <exception>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "addin/available_builders.h"
#include "addin/create_command.h"
#include "core/number_entry.h"
#include "core/part_kinds.h"
#include "core/units.h"
#include "desk.h"
#include "one_part.h"
#include "persistence/write_custom_info.h"
#include "platform/cad/application.h"
#include "records/main_window_page.h"
#include "support/number_format.h"
#include "ui/dialogs/add_mod_coef_window.h"

namespace rovindel::testing {

namespace {

namespace fs = std::filesystem;
namespace msgbox = forms::msgbox;

// ---- Chance -----------------------------------------------------------------

// Draws from one seed, the same on every platform.
class Dice {
 public:
  explicit Dice(uint64_t seed) : engine_(seed) {}
  int Pick(int n) { return n <= 0 ? 0 : static_cast<int>(engine_() % static_cast<uint64_t>(n)); }
  bool Chance(int percent) { return Pick(100) < percent; }
  double Between(double low, double high) {
    return low + (high - low) * static_cast<double>(engine_() >> 11) * 0x1.0p-53;
  }
  template <typename T, size_t N>
  const T& Of(const T (&items)[N]) {
    return items[static_cast<size_t>(Pick(static_cast<int>(N)))];
  }

 private:
  std::mt19937_64 engine_;
};

// ---- What the designer types ----------------------------------------------

// The example designs a sequence may open.
constexpr const char* kExamples[] = {
    "spur_gear.rvd",         "helical_gear.rvd",  "internal_gear.rvd",     "rack.rvd",
    "straight_bevel_gear.rvd", "straight_bevel_pinion.rvd", "spiral_bevel_pinion.rvd", "ansi_sprocket.rvd",
    "din_sprocket.rvd",      "timing_pulley.rvd", "timing_pulley_htd.rvd", "v_belt_pulley.rvd",
    "poly_v_pulley.rvd",     "worm_set.rvd",      "metric_spline.rvd",     "inch_spline.rvd",
};

// The bounds of the key tables a bore is looked up in: the shaft diameters
// of BS 4235-1's rows in millimetres, and the bores of ANSI B17.1's in
// inches.
constexpr double kMetricKeyBounds[] = {6,   8,   10,  12,  17,  22,  30,  38,  44,  50,  58,  65,  75, 85,
                                       95,  110, 130, 150, 170, 200, 230, 260, 290, 330, 380, 440, 500};
constexpr double kInchKeyBounds[] = {0.3125, 0.4375, 0.5625, 0.875, 1.25, 1.375, 1.75, 2.25, 2.75,
                                     3.25,   3.75,   4.5,    5.5,   6.5,  7.5,   9,    11};
// The counts the pages hold at their limits, and either side of them.
constexpr int kCountBounds[] = {1, 2, 5, 6, 7, 8, 12, 13, 14, 19, 20, 21, 29, 30, 31, 60, 61, 100, 101, 400, 500, 501};
// Angles at the pages' limits and the standards' own.
constexpr double kAngles[] = {0, 0.5, 10, 14.5, 16, 17.5, 20, 22.5, 25, 30, 35, 37.5, 45, 60, 75, 75.5, 89.9, 90};
// What a designer types by mistake.
constexpr const char* kSlips[] = {"", "0", "-1", "abc", "1e12", " ", "0,5", "-0.25", "."};

// The units a length may be typed in: the suffix and how many a inch is.
struct LengthUnit {
  const char* suffix;
  double perInch;
};
constexpr LengthUnit kLengthUnits[] = {{"mm", kMillimetresPerInch},
                                       {"cm", kMillimetresPerInch / 10},
                                       {"m", kMillimetresPerInch / 1000},
                                       {"in", 1},
                                       {"ft", 1.0 / 12}};

bool Holds(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

std::string Suffix(const std::string& shown) {
  size_t at = 0;
  while (at < shown.size() && (std::isdigit(static_cast<unsigned char>(shown[at])) || shown[at] == '.' ||
                               shown[at] == '-' || shown[at] == '+' || shown[at] == ' ' || shown[at] == ','))
    ++at;
  std::string suffix = shown.substr(at);
  while (!suffix.empty() && suffix.back() == ' ') suffix.pop_back();
  return suffix;
}

// A length of `inches` as a designer may type it: with as many digits as
// the page shows or more, in the session's unit bare or with its suffix, or
// in another unit with that unit's suffix.
std::string LengthText(double inches, const UnitSystem& units, Dice& dice) {
  const LengthUnit* unit = nullptr;
  bool suffix = false;
  const int roll = dice.Pick(100);
  if (roll >= 60) {
    suffix = true;
    unit = roll >= 75 ? &dice.Of(kLengthUnits) : nullptr;
  }
  const double perInch = unit != nullptr ? unit->perInch : units.UnitsPerInch;
  const double value = inches * perInch;
  static constexpr int kDecimals[] = {-1, 3, 4, 6, 9, 9, 12};
  const int decimals = dice.Of(kDecimals);
  std::string text = decimals < 0 ? CharsOf(value) : CharsOf(value, std::chars_format::fixed, decimals);
  if (dice.Chance(5))
    if (const size_t point = text.find('.'); point != std::string::npos) text[point] = ',';
  if (suffix) {
    std::string name = unit != nullptr ? unit->suffix : units.strUnit;
    while (!name.empty() && name.back() == ' ') name.pop_back();
    text += name;
  }
  return text;
}

// What the designer types into a box that shows `shown`.
std::string TypedText(const forms::Control& box, const UnitSystem& units, Dice& dice) {
  const std::string shown = box.Text();
  const double value = LeadingNumber(shown);
  const std::string suffix = Suffix(shown);
  const std::string name = box.FullName() + " " + box.LabelText();
  const bool length = LengthUnitOf(shown).has_value() || (!suffix.empty() && units.strUnit.starts_with(suffix));
  const bool angle = suffix == "deg" || Holds(name, "Angle") || Holds(name, "Helical") || Holds(name, "Spiral");
  const bool decimals = Holds(shown, ".") || Holds(shown, ",");
  const int roll = dice.Pick(100);
  if (roll < 5) return dice.Of(kSlips);
  if (!decimals && !length && !angle) {
    if (roll < 45) return std::to_string(dice.Of(kCountBounds));
    return std::to_string(std::max(0, static_cast<int>(std::lround(value)) + dice.Pick(11) - 4));
  }
  if ((Holds(name, "Bore") || Holds(name, "bore")) && roll < 55) {
    double inches = dice.Chance(50) ? dice.Of(kMetricKeyBounds) / kMillimetresPerInch : dice.Of(kInchKeyBounds);
    if (dice.Chance(20)) inches *= 1 + (dice.Chance(50) ? 1 : -1) * std::pow(10.0, -dice.Between(9, 15));
    return LengthText(inches, units, dice);
  }
  if (angle && !length && roll < 50) {
    const std::string text = CharsOf(dice.Of(kAngles));
    return dice.Chance(30) ? text + "deg" : text;
  }
  double typed = value;
  switch (dice.Pick(3)) {
    case 0: typed *= 1 + (dice.Chance(50) ? 1 : -1) * std::pow(10.0, -dice.Between(3, 7)); break;
    case 1: typed *= dice.Between(0.4, 1.8); break;
    default: break;
  }
  if (!length) return CharsOf(typed, std::chars_format::fixed, dice.Chance(50) ? 9 : 4);
  return LengthText(typed / units.UnitsPerInch, units, dice);
}

// ---- Faults -----------------------------------------------------------------

// The text with each number put as '#', so that one fault met with other
// numbers is the same fault.
std::string WithoutNumbers(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    if (std::isdigit(static_cast<unsigned char>(text[i]))) {
      while (i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.')) ++i;
      out += '#';
      continue;
    }
    out += text[i] == '\r' || text[i] == '\n' ? ' ' : text[i];
    ++i;
  }
  return out;
}

// The name each line of a difference begins with ("  Name value became
// value", "  \"Name\",value became ..."), each once, in order.
std::vector<std::string> NamesOf(const std::string& difference) {
  std::vector<std::string> names;
  std::istringstream lines(difference);
  for (std::string line; std::getline(lines, line);) {
    const size_t at = line.find_first_not_of(' ');
    if (at == std::string::npos) continue;
    std::string name = line.substr(at);
    name = name.starts_with("\"") ? name.substr(0, name.find('"', 1) + 1) : name.substr(0, name.find(' '));
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  return names;
}

// ---- Parts ------------------------------------------------------------------

// A part's outline: its solid where measured, its features (with their
// suppression where an update is compared) and its property set.
PartOutline Outline(const cad::Document& part, bool solid, bool updated = false) {
  PartOutline outline{solid ? cad::CheckSolid(part) : cad::SolidCheck{}, {}, PropertiesOf(part)};
  for (const auto& feature : part.Features())
    outline.features.push_back(feature->Name() + (updated && feature->IsSuppressed() ? " (suppressed)" : ""));
  // A sketch redrawn in place by an update counts its curves on.
  if (updated)
    for (const char* counter : {"LineCount", "ArcCount", "SplineCount"}) outline.properties.erase(counter);
  return outline;
}

// What tells `b` from `a`: "" when they are one part.
std::string PartDifference(const PartOutline& a, const PartOutline& b, bool solids) {
  std::string text;
  if (a.features != b.features) {
    size_t k = 0;
    while (k < a.features.size() && k < b.features.size() && a.features[k] == b.features[k]) ++k;
    text += "\n  features " + (k < a.features.size() ? a.features[k] : "(none)") + " became " +
            (k < b.features.size() ? b.features[k] : "(none)");
  }
  std::set<std::string> names;
  for (const auto& [name, value] : a.properties) names.insert(name);
  for (const auto& [name, value] : b.properties) names.insert(name);
  for (const std::string& name : names) {
    const auto x = a.properties.find(name), y = b.properties.find(name);
    const std::string was = x == a.properties.end() ? "(none)" : x->second;
    const std::string is = y == b.properties.end() ? "(none)" : y->second;
    if (was != is) text += "\n  \"" + name + "\" \"" + was + "\" became \"" + is + "\"";
  }
  if (!solids) return text;
  if (a.solid.solids != b.solid.solids)
    text += "\n  solids " + std::to_string(a.solid.solids) + " became " + std::to_string(b.solid.solids);
  if (std::abs(a.solid.volume - b.solid.volume) > 1e-6 * std::abs(a.solid.volume))
    text += "\n  volume " + CharsOf(a.solid.volume * 1e9) + " became " + CharsOf(b.solid.volume * 1e9) + " mm3";
  for (auto axis : {&cad::Vec3::x, &cad::Vec3::y, &cad::Vec3::z}) {
    const double x = a.solid.boxMax.*axis - a.solid.boxMin.*axis, y = b.solid.boxMax.*axis - b.solid.boxMin.*axis;
    if (std::abs(x - y) > 1e-6) {
      text += "\n  extent " + CharsOf(x) + " became " + CharsOf(y) + " m";
      break;
    }
  }
  return text;
}

std::vector<PartOutline> SortedOutlines(const std::vector<const cad::Document*>& parts, bool solids) {
  std::vector<PartOutline> outlines;
  for (const cad::Document* part : parts) outlines.push_back(Outline(*part, solids));
  std::sort(outlines.begin(), outlines.end(),
            [](const PartOutline& a, const PartOutline& b) { return a.features < b.features; });
  return outlines;
}

// What a path built: its parts, or what it said refusing them.
struct Built {
  std::vector<PartOutline> parts;
  std::string refusal;
};

// The records a kind's design lives in, with its parts' stored mountings
// and the bevel members' hubs, which live beside the mounting page's current
// values.
std::vector<std::string> RecordsOf(PartKind kind) {
  switch (kind) {
    case PartKind::kSpurHelical: return {"SpurDesign::", "MountingSlots::SpurPinion", "MountingSlots::SpurGear"};
    case PartKind::kBevel:
      return {"BevelDesign::", "MountingSlots::BevelPinion", "MountingSlots::BevelGear", "CurrentMounting::Bevel"};
    case PartKind::kSprocket: return {"ChainData::", "MountingSlots::Sprocket"};
    case PartKind::kTimingPulley: return {"GearBeltPulley::", "MountingSlots::GearBelt"};
    case PartKind::kVBeltPulley:
    case PartKind::kPolyVPulley: return {"VBeltPulley::", "MountingSlots::BeltPulley"};
    case PartKind::kWorm: return {"WormDesign::", "MountingSlots::WormGear", "MountingSlots::Worm"};
    case PartKind::kSpline: return {"SplineData::", "MountingSlots::Spline"};
  }
  return {};
}

// The records of every kind's design, with every part's stored mounting:
// not the mounting page's working values, which Create loads afresh from
// the part's own.
std::vector<std::string> EveryKindsRecords() {
  std::vector<std::string> records;
  for (PartKind kind : {PartKind::kSpurHelical, PartKind::kBevel, PartKind::kSprocket, PartKind::kTimingPulley,
                        PartKind::kVBeltPulley, PartKind::kWorm, PartKind::kSpline})
    for (std::string& record : RecordsOf(kind)) records.push_back(std::move(record));
  return records;
}

// The design as far as it is in force: working values of a window that no
// part is built from and no file keeps (the backlash window's copy of the
// page's centre distance, the modification window's split of the sum between
// the members), and a measurement the kind does not take (an internal gear
// is measured between pins, never over them), left out.
DesignRecord InForce(const DesignRecord& design) {
  DesignRecord d = design;
  d.spur.BacklashCenterDistance = 0;
  d.spur.AddModVariation = 0;
  if (d.spur.Internal == 1) d.spur.GearMeasurementOverPins = 0;
  return d;
}

// How far a design opened again may part from the one saved: the last few
// bits of a double, in one unit or after a change of unit alike; of a unit
// for a number smaller than one.
constexpr double kReopenedTolerance = 1e-12;

constexpr const char* kPageNames[] = {"Spur/Helical", "Bevel Gears", "Sprockets", "Gear Belt Pulleys",
                                      "Belt Pulleys", "Worm Gears",  "Splines",   "Mounting"};
constexpr const char* kUnitNames[] = {"Millimeters", "Centimeters", "Meters", "Inches", "Feet"};

// ---- The walk -----------------------------------------------------------------

// Buttons of the main window no step presses: Create and Exit have steps or
// end the session, the animation's and the pin's only move pictures.
bool Pressed(const forms::Control& c) {
  const std::string& name = c.Name();
  return name != "cmdDraw" && name != "cmdExit" && name != "cmdPIC" && name != "cmdPin";
}

// Controls of a window a step does not touch: its closing buttons, and what
// reaches outside the design (files, folders, the web, printers, captures).
bool Worked(const forms::Control& c) {
  static const std::set<std::string> kLeft = {
      "cmdOK",          "cmdCancel",          "cmdApply",          "cmdHelp",          "cmdBrowse",
      "cmdCheckNow",    "cmdCapture",         "cmdPrint",          "cmdInsetAnnotation", "txtTemplateName",
      "txtDocumentFolder", "txtWorkbookFolder", "cmbStartupOption", "chkNewVersion",    "cboExcelExtension",
      "imgUseValue",    "txtTemporary"};
  return !kLeft.contains(c.Name());
}

// Whether the designer can reach the control on the tab `page` shown: it and
// every frame it sits in are visible and enabled.
bool Reachable(const forms::Form& form, const forms::Control& c, int page) {
  if (!c.Visible.Get() || !c.Enabled.Get()) return false;
  if (c.Page() >= 0 && c.Page() != page) return false;
  std::string container = c.Container();
  for (int depth = 0; !container.empty() && depth < 8; ++depth) {
    const forms::Control* holder = form.FindByFullName(container);
    if (holder == nullptr) break;
    if (!holder->Visible.Get() || !holder->Enabled.Get()) return false;
    container = holder->Container();
  }
  return true;
}

int ShownTab(const forms::Form& form) {
  const forms::Control* tabs = form.FindByFullName("SSTab1");
  return tabs != nullptr ? tabs->Tab() : -1;
}

std::vector<forms::Control*> Candidates(const forms::Form& form, bool (*takes)(const forms::Control&)) {
  std::vector<forms::Control*> found;
  const int page = ShownTab(form);
  for (forms::Control* c : form.Controls())
    if (takes(*c) && Reachable(form, *c, page)) found.push_back(c);
  return found;
}

bool IsTypeable(const forms::Control& c) {
  return c.Kind() == forms::ControlKind::TextBox && !c.Locked.Get() && c.Page() >= 0 && Worked(c);
}
bool IsList(const forms::Control& c) {
  return c.Kind() == forms::ControlKind::ComboBox && c.Page() >= 0 && c.ListCount() > 0 && Worked(c);
}
bool IsClickable(const forms::Control& c) {
  using enum forms::ControlKind;
  return (c.Kind() == CheckBox || c.Kind() == OptionButton || (c.Kind() == CommandButton && Pressed(c))) &&
         c.Page() >= 0 && Worked(c);
}
bool IsSpinner(const forms::Control& c) { return c.Kind() == forms::ControlKind::UpDown && c.Page() >= 0; }
bool IsWorkedInside(const forms::Control& c) {
  using enum forms::ControlKind;
  if (!Worked(c)) return false;
  switch (c.Kind()) {
    case TextBox: return !c.Locked.Get();
    case ComboBox: return c.ListCount() > 0;
    case CheckBox:
    case OptionButton:
    case CommandButton:
    case UpDown: return true;
    default: return false;
  }
}

// The answer the designer gives: the step's to a question, OK to a notice.
int AnswerOf(int style, bool yes) {
  switch (msgbox::Buttons(style)) {
    case msgbox::YesNo:
    case msgbox::YesNoCancel: return yes ? msgbox::Yes : msgbox::No;
    case msgbox::OkCancel: return yes ? msgbox::Ok : msgbox::Cancel;
    case msgbox::RetryCancel: return msgbox::Cancel;
    case msgbox::AbortRetryIgnore: return msgbox::Abort;
    default: return msgbox::Ok;
  }
}

// What the window says to a walk and is no fault: a refusal of what was
// typed or chosen, told before anything changes, a notice of what the page
// takes, the questions a page asks, and Update's refusals of what it does
// not update. Each without its numbers, as it begins.
bool Expected(const std::string& prompt) {
  static constexpr const char* kExpected[] = {
      "Please enter a number",
      " Number of Teeth must be greater than # and less than or equal to #",
      "Number of Teeth must be between # and #",
      "Number of Teeth must be greater than #",
      "SOMETHING = #",
      "A gear with Pitch diameter:",
      "Number of Grooves must be between # and #",
      "Hub diameter (#",
      "Tooth Width #",
      "Helic angle must be between # and # deg.",
      "Rovindel was not able to compute the information specified.",
      "This feature requires Rovindel to be set to millimeters.",
      "Outside diameter of the internal gear is to small.",
      "Fifteen standard lead angles have been established",
      "The worm pitch diameter must be greater than twice the dedendum",
      "Worm pitch dia.: The worm pitch diameter must be greater than twice the dedendum",
      "Recommended minimum gear face width is:",
      "Rovindel is switching the units to millimeters. Please leave in millimeters for module splines.",
      "Settings for the following coefficients are:",
      "No active CAD document for updating.",
      "Active CAD document must be a part.",
      "Internal ID for updating does not match the ID of the active part.",
  };
  const std::string masked = WithoutNumbers(prompt);
  return std::any_of(std::begin(kExpected), std::end(kExpected),
                     [&masked](const char* start) { return masked.starts_with(start); });
}

// The field a refusal of a file names first ("\"Bore\" = ..."), or the
// refusal without its numbers.
std::string RefusedField(const std::string& prompt) {
  if (prompt.starts_with("\"")) return prompt.substr(0, prompt.find('"', 1) + 1);
  return WithoutNumbers(prompt);
}

// Where the walk is: what a message means depends on it. A page refuses
// what is typed; Create and Update refuse a design, which the checks after
// them weigh; the window's own file, or the part Create just built, is no
// design to refuse.
enum class Phase { kWalk, kCreate, kUpdate, kOwnFile, kOwnPart, kSave };

class Walker {
 public:
  Walker(Sequence& sequence, const Checks& checks, const fs::path& folder, Outcome& outcome)
      : sequence_(sequence), checks_(checks), folder_(folder), outcome_(outcome),
        desk_(std::make_unique<Desk>(sequence.unit.c_str())) {
    Serve(*desk_);
  }

  void Do(Step& step, Dice* dice) {
    step_ = &step;
    dice_ = dice;
    yes_ = step.yes;
    insideDone_ = false;
    switch (step.act) {
      case Act::kOpen: OpenExample(step); break;
      case Act::kPage:
        if (dice_) step.number = dice_->Pick(8);
        w().SSTab1.UserSelectsTab(step.number);
        break;
      case Act::kUnits:
        if (dice_) step.number = dice_->Pick(5);
        w().mnuUnit(step.number).UserClicks();
        break;
      case Act::kType: Type(step); break;
      case Act::kClickInOut: ClickInOut(step); break;
      case Act::kChoose: ChooseItem(step); break;
      case Act::kClick: Click(step); break;
      case Act::kSpin: Spin(step); break;
      case Act::kSaveOpen: SaveOpen(); break;
      case Act::kCreateLink: CreateLink(); break;
      case Act::kUpdate: Update(); break;
      case Act::kModification:
        if (w().SSTab1.Tab() == kSpurPage) CheckMetricToothProportions(desk_->p());
        break;
    }
    step_ = nullptr;
  }

  // After the walk: the window's part, the part of its file opened in a
  // fresh program, and the part `rovindel build` makes of that file.
  void Finish() {
    step_ = nullptr;
    yes_ = false;
    w().SSTab1.UserMovesFocusHere();
    phase_ = Phase::kCreate;
    const Built window = Create(*desk_);
    const fs::path saved = folder_ / "design.rvd";
    phase_ = Phase::kSave;
    desk_->Save(saved);
    if (!fs::exists(saved)) return Fault("Save wrote no file", "");
    const std::string file = FileText(saved);
    // The designs are compared as Create leaves them, which works out again
    // what it builds from (the measurements over pins, the blanks).
    const std::vector<std::string> records = RecordsOf(desk_->design().active.kind);
    const int16_t members = desk_->design().worm.WormMembers;
    DesignRecord windowDesign = InForce(desk_->design());

    // The designer's next program, with the settings this one left.
    const fs::path settings = folder_ / "settings.ini";
    std::ofstream(settings, std::ios::binary) << desk_->SettingsText();
    {
      Desk fresh(settings);
      Serve(fresh);
      phase_ = Phase::kOwnFile;
      const size_t messages = said_.size();
      fresh.Open(saved);
      // Refused, the fresh program holds another design, and the build refuses it too.
      if (said_.size() != messages) return;
      phase_ = Phase::kSave;
      const fs::path again = folder_ / "again.rvd";
      fresh.Save(again);
      if (const std::string d = FileDifference(file, FileText(again)); !d.empty()) Faults("Save, Open, Save: ", d);
      phase_ = Phase::kCreate;
      // Which members of a worm set to build is the page's choice, not the
      // design's: the designer chooses again.
      if (desk_->design().active.kind == PartKind::kWorm) fresh.w().optWormCreate(members).UserClicks();
      Compare("reopened", window, Create(fresh));
      DesignRecord reopened = InForce(fresh.design());
      if (const std::string d = RecordDifference(windowDesign, reopened, records, kReopenedTolerance, 1);
          !d.empty())
        Faults("reopened design: ", d);
    }

    // `rovindel build`, over the same settings: opened, the same design file
    // saved again, and built as the command builds it.
    std::unique_ptr<BatchProgram> batch;
    std::ostringstream err;
    const std::string opened = BatchOpened(saved, settings, batch, err);
    if (opened.empty()) {
      // A design the window's Create refuses is one the build refuses too.
      if (window.parts.empty()) return;
      const std::string said = err.str();
      const size_t named = said.find(".rvd: ");
      return Fault("build refuses the saved design: " +
                       RefusedField(named == std::string::npos ? said : said.substr(named + 6)),
                   said);
    }
    if (const std::string d = FileDifference(file, opened); !d.empty()) Faults("build opens another design file: ", d);
    batch->cad().SetDocumentFolder(folder_);
    CreateDesignPart(batch->program(), AvailableCreateBuilders(), {});
    DesignRecord built = InForce(batch->program().design);
    if (const std::string d = RecordDifference(windowDesign, built, records, kReopenedTolerance, 1);
        !d.empty())
      Faults("build opens another design: ", d);
    if (!checks_.solids) {
      std::vector<const cad::Document*> parts;
      for (const BuiltPart& part : batch->program().builtParts)
        if (part.document != nullptr) parts.push_back(part.document);
      return Compare("built by rovindel build", window, {SortedOutlines(parts, false), parts.empty() ? err.str() : ""},
                     members != 0);
    }
    // The command itself, whose parts are measured.
    std::string said;
    const std::vector<std::unique_ptr<cad::Document>> documents = BuiltByTheBuild(saved, settings, folder_, &said);
    std::vector<const cad::Document*> parts;
    for (const auto& document : documents) parts.push_back(document.get());
    Compare("built by rovindel build", window, {SortedOutlines(parts, true), parts.empty() ? said : ""}, members != 0);
  }

 private:
  MainWindowControls& w() { return desk_->w(); }

  // One fault for a difference, known by the first name it gives: the
  // names after it mostly follow from that one.
  void Faults(const std::string& what, const std::string& difference) {
    const std::vector<std::string> names = NamesOf(difference);
    if (!names.empty()) Fault(what + names.front(), difference);
  }

  // The fault, with no more of its detail than a reader takes in.
  void Fault(const std::string& key, const std::string& detail) {
    std::string shown;
    size_t lines = 0, at = 0;
    for (; at < detail.size() && lines < 16; ++lines) at = std::min(detail.find('\n', at + 1), detail.size());
    shown = detail.substr(0, at);
    if (at < detail.size()) shown += "\n  ...";
    outcome_.faults.push_back({key, shown});
  }

  // Messages and windows of a program of the walk go to the walk.
  void Serve(Desk& desk) {
    desk.services().messageBoxes().OtherwiseAnswer(
        [this](const forms::Message& message) -> std::optional<int> { return Answer(message); });
    desk.services().modal().OtherwiseRun([this](forms::Form& form) { WorkWindow(form); });
    desk.services().cad().SetDocumentFolder(folder_);
  }

  int Answer(const forms::Message& message) {
    said_.push_back(message.prompt);
    static constexpr const char* kPhases[] = {"walk", "create", "update", "own file", "own part", "save"};
    outcome_.messages[std::string(kPhases[static_cast<int>(phase_)]) + ": " + WithoutNumbers(message.prompt)]++;
    switch (phase_) {
      case Phase::kOwnFile:
        Fault("the window's own saved design is refused: " + RefusedField(message.prompt), message.prompt);
        break;
      case Phase::kOwnPart:
        // Link tells which kinds it cannot update, and links only a part
        // (Create leaves a worm set's assembly in front).
        if (!message.prompt.starts_with("Sorry, updating ") &&
            message.prompt != "Active CAD document must be a part.")
          Fault("Link refuses the part Create built: " + RefusedField(message.prompt), message.prompt);
        break;
      case Phase::kWalk:
      case Phase::kSave:
        if (!Expected(message.prompt))
          Fault("unexpected message: " + WithoutNumbers(message.prompt), message.prompt);
        break;
      case Phase::kCreate:
      case Phase::kUpdate: break;
    }
    return AnswerOf(message.style, yes_);
  }

  // A window the step opened: worked as the step says, then closed; any
  // other window the step meets is cancelled.
  void WorkWindow(forms::Form& form) {
    if (step_ == nullptr || insideDone_) return CloseWith(form, CloseBy::kCancel);
    insideDone_ = true;
    struct Inside& in = step_->inside;
    if (dice_ != nullptr) {
      in = {};
      if (form.FindByFullName("SSTab1") != nullptr) {
        in.page = dice_->Pick(form.FindByFullName("SSTab1")->Tabs());
        form.FindByFullName("SSTab1")->UserSelectsTab(in.page);
      }
      const std::vector<forms::Control*> found = Candidates(form, IsWorkedInside);
      if (!found.empty() && dice_->Chance(90)) {
        forms::Control& c = *found[static_cast<size_t>(dice_->Pick(static_cast<int>(found.size())))];
        in.control = c.FullName();
        if (c.Kind() == forms::ControlKind::TextBox) {
          in.text = TypedText(c, desk_->design().units, *dice_);
          in.leave = static_cast<Leave>(dice_->Pick(5));
        } else if (c.Kind() == forms::ControlKind::ComboBox) {
          in.text = c.List(dice_->Pick(c.ListCount()));
        } else if (c.Kind() == forms::ControlKind::UpDown) {
          in.text = dice_->Chance(50) ? "up" : "down";
        }
      }
      in.close = static_cast<CloseBy>(dice_->Pick(4));
    } else if (in.page >= 0 && form.FindByFullName("SSTab1") != nullptr) {
      form.FindByFullName("SSTab1")->UserSelectsTab(in.page);
    }
    if (forms::Control* c = form.FindByFullName(in.control); c != nullptr && Reachable(form, *c, ShownTab(form)))
      Work(form, *c, in.text, in.leave);
    CloseWith(form, in.close);
  }

  // The control worked as a designer works one of its kind.
  void Work(forms::Form& form, forms::Control& c, const std::string& text, Leave leave) {
    using enum forms::ControlKind;
    switch (c.Kind()) {
      case TextBox:
        if (c.Locked.Get()) return;
        c.UserTypes(text);
        switch (leave) {
          case Leave::kEnter: c.UserPressesKey(forms::kKeyReturn); break;
          case Leave::kTab: form.UserTabs(); break;
          case Leave::kClickAway:
            if (forms::Control* tabs = form.FindByFullName("SSTab1")) tabs->UserMovesFocusHere();
            break;
          case Leave::kStay: break;
          case Leave::kEnterAndAway: {
            c.UserPressesKey(forms::kKeyReturn);
            if (&form != &w()) break;
            DesignRecord before = desk_->design();
            const size_t messages = said_.size();
            w().SSTab1.UserMovesFocusHere();
            if (said_.size() != messages) break;  // a refused entry, told again
            if (const std::string d =
                    RecordDifference(before, desk_->design(), EveryKindsRecords(), kReopenedTolerance, 1);
                !d.empty())
              Fault("a box left after Enter changes the design: " + c.FullName(), d);
            break;
          }
        }
        return;
      case ComboBox:
        for (int i = 0; i < c.ListCount(); ++i)
          if (c.List(i) == text) {
            c.UserOpensList();
            c.UserChooses(i);
            return;
          }
        return;
      case UpDown: c.UserSpins(text == "up"); return;
      default: c.UserClicks(); return;
    }
  }

  static forms::Control* Button(forms::Form& form, std::initializer_list<const char*> names) {
    for (const char* name : names)
      if (forms::Control* c = form.FindByFullName(name); c != nullptr && c->Visible.Get() && c->Enabled.Get())
        return c;
    return nullptr;
  }

  void CloseWith(forms::Form& form, CloseBy close) {
    const auto open = [&form] { return form.IsLoaded() && form.IsVisible(); };
    forms::Control* ok = Button(form, {"cmdOK", "cmdOK(0)"});
    forms::Control* apply = Button(form, {"cmdApply", "cmdOK(1)"});
    forms::Control* cancel = Button(form, {"cmdCancel"});
    if ((close == CloseBy::kApplyOk || close == CloseBy::kApplyCancel) && apply != nullptr) apply->UserClicks();
    forms::Control* first = close == CloseBy::kOk || close == CloseBy::kApplyOk ? ok : cancel;
    if (open() && first != nullptr) first->UserClicks();
    // A refused OK leaves the window open: the designer cancels it.
    if (open() && cancel != nullptr) cancel->UserClicks();
    if (open()) {
      Fault("a window stays open after Cancel: " + form.Name(), form.Name());
      form.Unload();
    }
  }

  template <typename F>
  forms::Control* Pick(const std::string& chosen, F takes) {
    if (dice_ != nullptr) {
      const std::vector<forms::Control*> found = Candidates(w(), takes);
      if (found.empty()) return nullptr;
      forms::Control* c = found[static_cast<size_t>(dice_->Pick(static_cast<int>(found.size())))];
      step_->control = c->FullName();
      return c;
    }
    forms::Control* c = w().FindByFullName(chosen);
    return c != nullptr && takes(*c) && Reachable(w(), *c, w().SSTab1.Tab()) ? c : nullptr;
  }

  void OpenExample(Step& step) {
    if (dice_) step.text = dice_->Of(kExamples);
    // A copy in the walk's own folder: a design opened makes its folder the
    // one Create saves a worm set's members in.
    const fs::path example = fs::path(ROVINDEL_EXAMPLES) / step.text, file = folder_ / step.text;
    if (!fs::exists(example)) return;
    fs::copy_file(example, file, fs::copy_options::overwrite_existing);
    desk_->Open(file);
  }

  void Type(Step& step) {
    forms::Control* box = Pick(step.control, IsTypeable);
    if (box == nullptr) return;
    if (dice_) {
      step.text = TypedText(*box, desk_->design().units, *dice_);
      step.leave = static_cast<Leave>(dice_->Pick(5));
    }
    Work(w(), *box, step.text, step.leave);
  }

  // Into a box and out again: the design, and the file it saves, stay as
  // they were.
  void ClickInOut(Step& step) {
    forms::Control* box = Pick(step.control, IsTypeable);
    if (box == nullptr) return;
    // What an earlier step left typed is taken first, where it would be.
    w().SSTab1.UserMovesFocusHere();
    const std::vector<std::string> everything = EveryKindsRecords();
    // Writing the file works the pins out into the design, as Save does, so
    // the design is taken after it.
    const std::string file = DesignFileText(desk_->p());
    DesignRecord before = desk_->design();
    const size_t messages = said_.size();
    box->UserMovesFocusHere();
    w().SSTab1.UserMovesFocusHere();
    if (said_.size() != messages) return;  // the box held a refused entry, told again
    if (const std::string d = RecordDifference(before, desk_->design(), everything, kReopenedTolerance, 1); !d.empty())
      Fault("a box left untyped changes the design: " + step.control, d);
    else if (const std::string f = FileDifference(file, DesignFileText(desk_->p())); !f.empty())
      Fault("a box left untyped changes the file: " + step.control, f);
  }

  void ChooseItem(Step& step) {
    forms::Control* list = Pick(step.control, IsList);
    if (list == nullptr) return;
    if (dice_) step.text = list->List(dice_->Pick(list->ListCount()));
    Work(w(), *list, step.text, Leave::kEnter);
  }

  void Click(Step& step) {
    forms::Control* c = nullptr;
    if (dice_ != nullptr && dice_->Chance(15)) {
      c = &w().Options;
      step.control = c->FullName();
    } else {
      c = step.control == "Options" ? &w().Options : Pick(step.control, IsClickable);
    }
    if (c == nullptr) return;
    if (dice_) step.inside = {};
    c->UserClicks();
  }

  void Spin(Step& step) {
    forms::Control* c = Pick(step.control, IsSpinner);
    if (c == nullptr) return;
    if (dice_) step.number = dice_->Pick(2);
    c->UserSpins(step.number == 1);
  }

  // The phase the walk is in while one lives.
  class During {
   public:
    During(Phase& phase, Phase now) : phase_(phase), was_(phase) { phase = now; }
    ~During() { phase_ = was_; }
    During(const During&) = delete;
    During& operator=(const During&) = delete;

   private:
    Phase& phase_;
    Phase was_;
  };

  void SaveOpen() {
    const fs::path file = folder_ / ("walk-" + std::to_string(++saves_) + ".rvd");
    {
      const During saving(phase_, Phase::kSave);
      desk_->Save(file);
    }
    if (!fs::exists(file)) return Fault("Save wrote no file", "");
    const During opening(phase_, Phase::kOwnFile);
    desk_->Open(file);
  }

  void CreateLink() {
    {
      const During creating(phase_, Phase::kCreate);
      w().cmdDraw.UserClicks();
    }
    if (desk_->p().builtParts.empty()) return;
    const During linking(phase_, Phase::kOwnPart);
    w().mnuLink.UserClicks();
  }

  // An update is the part a fresh Create makes of the design, or refused
  // with the part as it was.
  void Update() {
    const During updating(phase_, Phase::kUpdate);
    cad::Document* part = desk_->services().cad().ActiveDoc();
    if (part == nullptr || part->GetType() != static_cast<int>(cad::DocumentType::Part) ||
        !w().mnuUpdate.Enabled.Get()) {
      w().mnuUpdate.UserClicks();
      return;
    }
    const PartOutline before = Outline(*part, checks_.solids, true);
    const size_t messages = said_.size();
    w().mnuUpdate.UserClicks();
    const PartOutline after = Outline(*part, checks_.solids, true);
    if (said_.size() != messages) {
      if (const std::string d = PartDifference(before, after, checks_.solids); !d.empty())
        Faults("a refused update changes the part: ", d);
      return;
    }
    // Update rewrites the part as the kind it is, whichever page is in
    // front: the fresh Create is made on that kind's page.
    const int front = w().SSTab1.Tab();
    const PartKindRow* row = PartKindOfProductType(desk_->p().partKinds, after.properties.contains("ProductType")
                                                                             ? after.properties.at("ProductType")
                                                                             : std::string());
    if (row != nullptr && row->page != front) w().SSTab1.UserSelectsTab(row->page);
    const bool yes = yes_;
    yes_ = false;
    w().cmdDraw.UserClicks();
    yes_ = yes;
    if (w().SSTab1.Tab() != front) w().SSTab1.UserSelectsTab(front);
    if (desk_->p().builtParts.empty() || desk_->p().builtParts.back().document == nullptr)
      return Fault("an update is made that Create refuses", said_.empty() ? "" : said_.back());
    const PartOutline fresh = Outline(*desk_->p().builtParts.back().document, checks_.solids, true);
    if (const std::string d = PartDifference(fresh, after, checks_.solids); !d.empty())
      Faults("the updated part is not the part Create makes: ", d);
  }

  Built Create(Desk& desk) {
    const size_t messages = said_.size();
    desk.w().cmdDraw.UserClicks();
    std::vector<const cad::Document*> parts;
    for (const BuiltPart& part : desk.p().builtParts)
      if (part.document != nullptr) parts.push_back(part.document);
    std::string refusal;
    for (size_t k = messages; k < said_.size(); ++k) refusal += said_[k] + "\n";
    return {SortedOutlines(parts, checks_.solids), parts.empty() ? refusal : ""};
  }

  // `some`: the window built some of the members `other` builds (the batch
  // builds every member of a worm set), each the same.
  void Compare(const std::string& path, const Built& window, const Built& other, bool some = false) {
    if (window.parts.empty() != other.parts.empty()) {
      const std::string said = window.parts.empty() ? window.refusal : other.refusal;
      return Fault((window.parts.empty() ? "the window refuses what is " : "the window builds what is not ") + path +
                       ": " + WithoutNumbers(said.substr(0, said.find('\n'))),
                   said);
    }
    std::vector<PartOutline> others = other.parts;
    if (some)
      std::erase_if(others, [&window](const PartOutline& part) {
        return std::none_of(window.parts.begin(), window.parts.end(),
                            [&part](const PartOutline& built) { return built.features == part.features; });
      });
    if (window.parts.size() != others.size())
      return Fault("another count of parts " + path, std::to_string(other.parts.size()));
    for (size_t k = 0; k < window.parts.size(); ++k)
      if (const std::string d = PartDifference(window.parts[k], others[k], checks_.solids); !d.empty())
        Faults("the part " + path + ": ", d);
  }

  Sequence& sequence_;
  const Checks& checks_;
  fs::path folder_;
  Outcome& outcome_;
  std::unique_ptr<Desk> desk_;
  Step* step_ = nullptr;
  Dice* dice_ = nullptr;
  bool yes_ = false;
  bool insideDone_ = false;
  Phase phase_ = Phase::kWalk;
  std::vector<std::string> said_;
  int saves_ = 0;
};

// The next step a seed makes: what it does, then what it does it on,
// chosen as the walk reaches it.
Step NextStep(Dice& dice, bool first) {
  Step step;
  step.yes = dice.Chance(50);
  if (first) {
    step.act = dice.Chance(75) ? Act::kOpen : Act::kPage;
    return step;
  }
  struct Weighted {
    Act act;
    int weight;
  };
  static constexpr Weighted kActs[] = {
      {Act::kType, 28},    {Act::kChoose, 13},   {Act::kClick, 17},      {Act::kClickInOut, 8},
      {Act::kPage, 9},     {Act::kUnits, 5},     {Act::kSpin, 3},        {Act::kSaveOpen, 3},
      {Act::kCreateLink, 3}, {Act::kUpdate, 4},  {Act::kModification, 2}, {Act::kOpen, 2},
  };
  int roll = dice.Pick(100);
  for (const Weighted& w : kActs) {
    if (roll < w.weight) {
      step.act = w.act;
      return step;
    }
    roll -= w.weight;
  }
  step.act = Act::kType;
  return step;
}

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

constexpr const char* kLeaveNames[] = {"Leave::kEnter", "Leave::kTab", "Leave::kClickAway", "Leave::kStay",
                                       "Leave::kEnterAndAway"};
constexpr const char* kCloseNames[] = {"CloseBy::kOk", "CloseBy::kCancel", "CloseBy::kApplyOk", "CloseBy::kApplyCancel"};
constexpr const char* kActNames[] = {"kOpen",  "kPage",     "kUnits",     "kType",       "kClickInOut", "kChoose",
                                     "kClick", "kSpin",     "kSaveOpen",  "kCreateLink", "kUpdate",     "kModification"};

std::string Left(Leave leave) {
  static constexpr const char* kWords[] = {", then Enter", ", then Tab", ", then a click on the page's tabs",
                                           ", and left there", ", then Enter and a click on the page's tabs"};
  return kWords[static_cast<int>(leave)];
}

std::string DescribeInside(const struct Inside& in) {
  static constexpr const char* kWords[] = {"OK", "Cancel", "Apply, then OK", "Apply, then Cancel"};
  std::string text = " (in the window it opens:";
  if (in.page >= 0) text += " on tab " + std::to_string(in.page) + ",";
  if (!in.control.empty())
    text += in.text.empty() ? " click " + in.control + ","
                            : " " + Quoted(in.text) + " in " + in.control + Left(in.leave) + ",";
  return text + " " + kWords[static_cast<int>(in.close)] + ")";
}

}  // namespace

std::string Describe(const Step& step) {
  std::string text;
  switch (step.act) {
    case Act::kOpen: text = "File > Open " + step.text; break;
    case Act::kPage: text = "the page " + Quoted(kPageNames[step.number & 7]); break;
    case Act::kUnits: text = std::string("Units > ") + kUnitNames[step.number % 5]; break;
    case Act::kType: text = "type " + Quoted(step.text) + " into " + step.control + Left(step.leave); break;
    case Act::kClickInOut: text = "click into " + step.control + " and out, typing nothing"; break;
    case Act::kChoose: text = "choose " + Quoted(step.text) + " in " + step.control; break;
    case Act::kClick: text = "click " + step.control + DescribeInside(step.inside); break;
    case Act::kSpin: text = "spin " + step.control + (step.number == 1 ? " up" : " down"); break;
    case Act::kSaveOpen: text = "File > Save, then File > Open of the file saved"; break;
    case Act::kCreateLink: text = "Create, then Tools > Link to Active Part"; break;
    case Act::kUpdate: text = "Tools > Update Linked Part"; break;
    case Act::kModification: text = "the addendum modification window" + DescribeInside(step.inside); break;
  }
  return text + (step.yes ? " [questions: Yes]" : "");
}

std::string AsCode(const Sequence& sequence) {
  std::string code = "{" + Quoted(sequence.unit) + ",\n {";
  for (const Step& s : sequence.steps) {
    code += "\n  {.act = Act::" + std::string(kActNames[static_cast<int>(s.act)]);
    if (!s.control.empty()) code += ", .control = " + Quoted(s.control);
    if (!s.text.empty() || s.act == Act::kType) code += ", .text = " + Quoted(s.text);
    if (s.number != 0) code += ", .number = " + std::to_string(s.number);
    if (s.act == Act::kType && s.leave != Leave::kEnter)
      code += std::string(", .leave = ") + kLeaveNames[static_cast<int>(s.leave)];
    const struct Inside& in = s.inside;
    if (in.page >= 0 || !in.control.empty() || in.close != CloseBy::kOk) {
      code += ", .inside = {.page = " + std::to_string(in.page);
      if (!in.control.empty()) code += ", .control = " + Quoted(in.control);
      if (!in.text.empty()) code += ", .text = " + Quoted(in.text);
      if (in.leave != Leave::kEnter) code += std::string(", .leave = ") + kLeaveNames[static_cast<int>(in.leave)];
      code += std::string(", .close = ") + kCloseNames[static_cast<int>(in.close)] + "}";
    }
    if (s.yes) code += ", .yes = true";
    code += "},";
  }
  return code + "}}";
}

Outcome Walk(Sequence& sequence, const Checks& checks, const fs::path& folder, const uint64_t* seed) {
  static std::atomic<int> walks = 0;
  const fs::path own = folder / ("walk" + std::to_string(++walks));
  fs::create_directories(own);
  Outcome outcome;
  ::testing::TestPartResultArray failures;
  {
    ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    try {
      std::optional<Dice> dice;
      int length = 0;
      if (seed != nullptr) {
        dice.emplace(*seed);
        sequence.unit = dice->Chance(50) ? " 0" : " 3";
        length = 1 + dice->Pick(dice->Chance(30) ? 40 : 15);
        sequence.steps.clear();
      }
      Walker walker(sequence, checks, own, outcome);
      if (dice) {
        for (int k = 0; k < length; ++k) {
          sequence.steps.push_back(NextStep(*dice, k == 0));
          walker.Do(sequence.steps.back(), &*dice);
        }
      } else {
        for (Step& step : sequence.steps) walker.Do(step, nullptr);
      }
      walker.Finish();
    } catch (const std::exception& e) {
      outcome.faults.push_back({"an exception: " + WithoutNumbers(e.what()), e.what()});
    }
  }
  for (int k = 0; k < failures.size(); ++k) {
    const std::string message = failures.GetTestPartResult(k).message();
    outcome.faults.push_back({"the test doubles: " + WithoutNumbers(message.substr(0, message.find('\n'))), message});
  }
  std::error_code ignored;
  fs::remove_all(own, ignored);
  return outcome;
}

Sequence Shrink(const Sequence& failing, const std::string& key, const Checks& checks, const fs::path& folder) {
  const auto fails = [&](const std::vector<Step>& steps) {
    Sequence candidate{failing.unit, steps};
    const Outcome outcome = Walk(candidate, checks, folder);
    return std::any_of(outcome.faults.begin(), outcome.faults.end(),
                       [&key](const struct Fault& f) { return f.key == key; });
  };
  std::vector<Step> steps = failing.steps;
  size_t parts = 2;
  while (steps.size() >= 2) {
    const size_t chunk = (steps.size() + parts - 1) / parts;
    bool cut = false;
    // A part alone, then all but a part.
    for (int complement = 0; complement < 2 && !cut; ++complement)
      for (size_t start = 0; start < steps.size() && !cut; start += chunk) {
        const size_t end = std::min(steps.size(), start + chunk);
        std::vector<Step> candidate;
        if (complement == 0) {
          if (parts == 2) continue;  // the halves are each other's complements
          candidate.assign(steps.begin() + static_cast<long>(start), steps.begin() + static_cast<long>(end));
        } else {
          candidate.assign(steps.begin(), steps.begin() + static_cast<long>(start));
          candidate.insert(candidate.end(), steps.begin() + static_cast<long>(end), steps.end());
        }
        if (!fails(candidate)) continue;
        steps = std::move(candidate);
        parts = complement == 0 ? 2 : std::max<size_t>(parts - 1, 2);
        cut = true;
      }
    if (cut) continue;
    if (parts >= steps.size()) break;
    parts = std::min(steps.size(), parts * 2);
  }
  if (steps.size() == 1 && fails({})) steps.clear();
  return {failing.unit, steps};
}

}  // namespace rovindel::testing
