#include "addin/mounting_plan.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "addin/create_command.h"
#include "core/bore_key_table.h"
#include "core/taper_bushing_table.h"
#include "page_formulas/mounting_tables.h"
#include "page_formulas/page_text.h"
#include "persistence/custom_info_readers.h"
#include "platform/cad/solid.h"
#include "program/program.h"
#include "session/status_panel.h"
#include "support/number_format.h"

namespace rovindel {

namespace {

bool BoxTicked(int16_t box) { return box == forms::kChecked; }

// The side as the page's settings list names it.
std::string SideWords(int side) { return side == 1 ? "1st side" : "2nd side"; }

// The bore box of the part: on the pages of a pair the built member's, the
// pinion's or the worm's in box 1.
PageField BoreBox(Program& program, const PartKindRow& kind) {
  int box = 2;
  if (kind.pairSlots && !kind.pairSlots->secondKeepsMounting)
    if (const std::optional<PartMounting> part = kind.mounting(program.design))
      if (&part->bore == &(program.design.mountingSlots.*kind.pairSlots->first).bore) box = 1;
  return {&MainWindowControls::txtBore, box};
}



// The bounds the part's outline sets; one not greater than 0 is of an
// outline not worked out, and bounds nothing.
PartBounds KnownBounds(const PartKindRow& kind, const DesignRecord& d) {
  PartBounds bounds = kind.bounds != nullptr ? kind.bounds(d) : PartBounds{};
  if (bounds.root && !(*bounds.root > 0)) bounds.root.reset();
  if (bounds.outside && !(*bounds.outside > 0)) bounds.outside.reset();
  return bounds;
}

// One check of the mounting the current values ask for, against the part's
// kind and outline. Each step gives the first refusal it meets, naming the
// field, its value and the limit it passes.
class MountingCheck {
 public:
  MountingCheck(Program& program, const PartKindRow& kind)
      : program_(program),
        kind_(kind),
        d_(program.design),
        m_(d_.mounting),
        plan_(PlanMounting(program, kind)),
        boreBox_(BoreBox(program, kind)),
        B_(m_.BoreDiameter),
        style_(m_.MountingStyle) {
    bounds_ = KnownBounds(kind, d_);
  }

  std::optional<MountingRefusal> Run() {
    for (auto step : {&MountingCheck::Untaken, &MountingCheck::HubValues, &MountingCheck::HubSizes,
                      &MountingCheck::BoreStyle, &MountingCheck::Root, &MountingCheck::Bushing,
                      &MountingCheck::InsideHubs, &MountingCheck::SetScrews})
      if (std::optional<MountingRefusal> refusal = (this->*step)()) return refusal;
    return std::nullopt;
  }

 private:
  // Lengths are told in the unit the designer reads the design in: a
  // build's, where it prints in another than the program's.
  std::string Length(double value) const {
    const UnitSystem told = program_.exportUnits.value_or(d_.units);
    return LengthText(value / d_.units.UnitsPerInch * told.UnitsPerInch, d_.units.strNumberFormat, told);
  }
  // A length refused beside the limit it breaks: where the mask shows both
  // alike, with every digit the mask would round away.
  std::string Beside(double value, double limit) const {
    if (Length(value) != Length(limit)) return Length(value);
    const UnitSystem told = program_.exportUnits.value_or(d_.units);
    return FormatNumberWhole(value / d_.units.UnitsPerInch * told.UnitsPerInch, d_.units.strNumberFormat) +
           told.strUnit;
  }
  // A build's design is a design file's: beside the page's caption the
  // refusal names the file's field, and its value as the file holds it.
  std::string FileField(const std::string& name) const {
    if (!program_.exportUnits) return "";
    const std::optional<std::string> value = DesignFileValue(program_.templateFile, name);
    return value ? " (\"" + name + "\" = \"" + *value + "\" in the file)" : "";
  }
  std::string HubField(const char* what, int side, double value) const {
    static constexpr std::pair<std::string_view, const char*> kFileNames[] = {
        {"Hub diameter", "HubDiameter"}, {"Hub projection", "HubProjection"}, {"Fillet", "Fillet"}};
    std::string file;
    for (const auto& [caption, name] : kFileNames)
      if (caption == what) file = FileField(name + std::to_string(side));
    return std::string(what) + " (" + SideWords(side) + ") " + Length(value) + file;
  }
  std::string BoreField() const { return "Bore " + Length(B_) + FileField("Bore"); }
  bool Stands(int side) const { return m_.HubProjection[side] > 0; }
  double Fillet(int side) const { return std::max(0.0, m_.HubFillet[side]); }

  // The parts Create makes carry no mounting (the internal gear of a set, a
  // rack, an internal spline built alone), and one is asked for anyway.
  std::optional<MountingRefusal> Untaken() {
    if (kind_.carriesMounting == nullptr || kind_.carriesMounting(d_)) return std::nullopt;
    if (B_ > 0)
      return MountingRefusal{BoreField() +
                                 ": this part takes no bore; set the bore to 0 and the style to \"None\".",
                             boreBox_};
    if (style_ != mounting_style::kNone)
      return MountingRefusal{"Mounting style: this part takes no keyway or bushing; choose the style \"None\".",
                             &MainWindowControls::cmbKeySeat};
    for (int side = 1; side <= 2; ++side)
      if (BoxTicked(m_.Hub[static_cast<size_t>(side)]))
        return MountingRefusal{"Hub / c'bore " + SideWords(side) +
                                   ": this part has no face for a hub or counterbore; clear the side.",
                               {&MainWindowControls::chkHub, side}};
    return std::nullopt;
  }


  std::optional<MountingRefusal> HubValues() {
    if (BoxTicked(m_.Hub[2]) && kind_.faceTakesHub(d_) && !kind_.secondSideHub)
      return MountingRefusal{"Hub / c'bore 2nd side: this part takes a hub or counterbore on its first side only; "
                             "clear the 2nd side.",
                             {&MainWindowControls::chkHub, 2}};
    for (int side = 1; side <= 2; ++side) {
      if (!plan_.hub[side]) continue;
      if (!(m_.HubDiameter[side] > 0))
        return MountingRefusal{HubField("Hub diameter", side, m_.HubDiameter[side]) + ": " +
                                   program_.messages.strMsgGreaterThanZero,
                               &MainWindowControls::txtHubDiameter};
      if (m_.HubProjection[side] == 0)
        return MountingRefusal{HubField("Hub projection", side, 0) + ": Please enter a number not equal to 0.",
                               &MainWindowControls::txtHubProjection};
      if (m_.HubFillet[side] < 0)
        return MountingRefusal{HubField("Fillet", side, m_.HubFillet[side]) + ": " +
                                   program_.messages.strMsgZeroOrGreater,
                               &MainWindowControls::txtFillet};
    }
    return std::nullopt;
  }

  // Each hub within the largest part Rovindel models and within a few times
  // the part's outside diameter, drawn as a profile whose lines all run
  // forwards; each counterbore inside the root and the part's width.
  std::optional<MountingRefusal> HubSizes() {
    const double width = kind_.width(d_);
    const double largest = cad::kLargestPartExtent * d_.units.UnitsPerMeter;
    double length = width;
    double counterbores = 0;
    for (int side = 1; side <= 2; ++side) {
      if (!plan_.hub[side]) continue;
      const double D = m_.HubDiameter[side], P = m_.HubProjection[side], r = Fillet(side);
      if (P > 0) {
        length += P;
        if (side == 1) {
          firstHub_ = FirstSideHubSizes(program_, BushingHub());
          relief_ = firstHub_.R < firstHub_.DH;
        }
        // The hub is made as large as the bushing needs.
        const double across = side == 1 ? std::max<double>(D, firstHub_.DH) : D;
        if (across > largest)
          return MountingRefusal{HubField("Hub diameter", side, D) + ": the hub would be " + Beside(across, largest) +
                                     " across; the largest part Rovindel models is " + Length(largest) + ".",
                                 &MainWindowControls::txtHubDiameter};
        if (std::optional<MountingRefusal> refusal = WithinThePart(side, across)) return refusal;
        if (std::optional<MountingRefusal> refusal = HubProfile(side)) return refusal;
        continue;
      }
      counterbores -= P;
      if (!(-P > 2 * r))
        return MountingRefusal{HubField("Hub projection", side, P) + ": a counterbore must be deeper than its "
                                   "mouth's chamfer and its floor's fillet, " + Length(2 * r) + ".",
                               &MainWindowControls::txtHubProjection};
      if (!(counterbores < width))
        return MountingRefusal{HubField("Hub projection", side, P) + ": a counterbore must be shallower than the "
                                   "part is wide, " + Length(width) + (counterbores > -P ? ", less the other side's" : "") +
                                   ".",
                               &MainWindowControls::txtHubProjection};
      if (bounds_.root && !(D + 2 * r < *bounds_.root))
        return MountingRefusal{HubField("Hub diameter", side, D) + ": a counterbore's mouth, " + Length(D + 2 * r) +
                                   " across with its chamfer, must lie inside the " + bounds_.rootWords +
                                   ", " + Length(*bounds_.root) + ".",
                               &MainWindowControls::txtHubDiameter};
    }
    for (int side = 1; side <= 2; ++side)
      if (plan_.hub[side] && Stands(side) && length > largest)
        return MountingRefusal{HubField("Hub projection", side, m_.HubProjection[side]) +
                                   ": the part would be " + Beside(length, largest) +
                                   " long with its hubs; the largest part Rovindel models is " + Length(largest) +
                                   ".",
                               &MainWindowControls::txtHubProjection};
    return std::nullopt;
  }

  // A hub is a mounting of its part: one many times larger than the part
  // (a typing slip of a digit or a unit) is no hub the designer meant.
  std::optional<MountingRefusal> WithinThePart(int side, double across) const {
    if (!bounds_.outside) return std::nullopt;
    const double most = kHubsPerOutsideDiameter * *bounds_.outside;
    // The bound as the page shows it, to its last decimal, is taken.
    constexpr double kAsShown = 1 + 1e-6;
    const std::string bound = ", more than " + FormatNumber(kHubsPerOutsideDiameter, "0") +
                              " times the outside diameter of the part it stands on, " + Length(*bounds_.outside) +
                              " (" + Length(most) + ").";
    if (across > most * kAsShown)
      return MountingRefusal{HubField("Hub diameter", side, m_.HubDiameter[side]) + ": the hub would be " +
                                 Length(across) + " across" + bound,
                             &MainWindowControls::txtHubDiameter};
    if (m_.HubProjection[side] > most * kAsShown)
      return MountingRefusal{HubField("Hub projection", side, m_.HubProjection[side]) + ": the hub would stand out " +
                                 Length(m_.HubProjection[side]) + bound,
                             &MainWindowControls::txtHubProjection};
    return std::nullopt;
  }

  // A plain hub runs out along its fillet, its face and its chamfer; the
  // first side's hub past the largest the part allows stands on a relief
  // groove first, filleted both sides: each line of the profile must run
  // forwards, or the profile crosses itself.
  std::optional<MountingRefusal> HubProfile(int side) {
    const double P = m_.HubProjection[side], r = Fillet(side);
    if (side == 1 && relief_) {
      const double C = firstHub_.C;
      if (!(C > 2 * r))
        return MountingRefusal{HubField("Fillet", side, r) + ": the relief groove beside the face is " + Length(C) +
                                   " wide, which leaves no room for its two fillets.",
                               &MainWindowControls::txtFillet};
      if (!(P > C + 2 * r))
        return MountingRefusal{HubField("Hub projection", side, P) + ": the hub stands on a relief groove " +
                                   Length(C) + " wide, and must stand out further than the groove and its chamfers, " +
                                   Length(C + 2 * r) + ".",
                               &MainWindowControls::txtHubProjection};
      return std::nullopt;
    }
    if (!(P > 2 * r))
      return MountingRefusal{HubField("Hub projection", side, P) + ": a hub must stand out further than its fillet "
                                 "and its chamfer, " + Length(2 * r) + ".",
                             &MainWindowControls::txtHubProjection};
    return std::nullopt;
  }

  // The smallest hub the chosen bushing needs; 0 for another style or a text
  // no bushing is known by, which is refused later.
  double BushingHub() const {
    if (style_ != mounting_style::kSplitTaperBushing) return 0;
    BushingData seat;
    return LookUpBushing(seat, m_.TaperBushing, d_.units.UnitsPerInch) ? seat.BushingHubDiameter : 0;
  }

  std::optional<MountingRefusal> BoreStyle() {
    keyed_ = plan_.boreFeatures && style_ >= mounting_style::kAnsiSquare && style_ <= mounting_style::kBritishMetric;
    bushing_ = plan_.boreFeatures && style_ == mounting_style::kSplitTaperBushing;
    cutAcross_ = B_;
    if (keyed_) {
      const std::string styleWords = std::string("\"") + KeyStyleName(style_) + "\"";
      if (!(B_ > 0))
        return MountingRefusal{BoreField() + ": the " + styleWords +
                                   " is cut in a bore; enter the bore, or choose the style \"None\".",
                               boreBox_};
      KeyRecord key;
      LookUpBoreKey(key, B_, style_, d_.units.UnitsPerInch);
      if (!(key.KeyWidth > 0)) {
        const KeyedBores range = KeyedBoreRange(style_, d_.units.UnitsPerInch);
        return MountingRefusal{BoreField() + ": no standard key of the " + styleWords +
                                   " fits this bore; its key table covers bores over " + Length(range.over) +
                                   " up to " + Length(range.upTo) + ".",
                               boreBox_};
      }
      const double floor = KeyseatDepth(B_, key.KeyWidth, key.KeyHeight, style_, d_.units.UnitsPerInch);
      cutAcross_ = 2 * floor;
      // The floor is flat: its corners, half a key's width to each side,
      // reach furthest.
      keywayReach_ = 2 * std::hypot(floor, key.KeyWidth * d_.units.UnitsPerInch / 2);
    } else if (bushing_) {
      if (!LookUpBushing(seat_, m_.TaperBushing, d_.units.UnitsPerInch))
        return MountingRefusal{"Taper bushing \"" + m_.TaperBushing +
                                   "\": Invalid Bushing Type. Choose a bushing of the list.",
                               &MainWindowControls::cmbTaperBushing};
      cutAcross_ = std::max(B_, static_cast<double>(seat_.BushingBoreDiameter));
    }
    return std::nullopt;
  }

  // The bore and the keyway run through the body: inside the root of its
  // teeth or grooves, or they open into the tooth spaces.
  std::optional<MountingRefusal> Root() {
    if (!bounds_.root || bushing_) return std::nullopt;
    const double root = *bounds_.root;
    if (B_ > 0 && !(B_ < root))
      return MountingRefusal{BoreField() + ": the bore must be smaller than the " +
                                 bounds_.rootWords + ", " + Length(root) + ".",
                             boreBox_};
    if (keyed_ && !(keywayReach_ < root))
      return MountingRefusal{BoreField() + ": the keyway's corners reach " + Length(keywayReach_) +
                                 " across, which must stay inside the " + bounds_.rootWords + ", " +
                                 Length(root) + ".",
                             boreBox_};
    return std::nullopt;
  }

  // Every cut of the bushing stays inside what it runs through: the first
  // hub's wall, and the body's root; the bore, round, inside the relief
  // groove the hub stands on too. The bore and the keyway run through all;
  // the tapped and removal holes only as deep as they are drilled.
  std::optional<MountingRefusal> Bushing() {
    if (!bushing_) return std::nullopt;
    const BushingData& b = seat_;
    const bool hub = plan_.hub[1];
    // From the part's first face out to the face the bushing opens in.
    const double h = hub ? m_.HubProjection[1] : 0;
    struct Cut {
      const char* what;  // with its verb
      double radius;
      double depth;  // from the face the bushing opens in; infinite: through all
      bool round = false;  // all round the axis
    };
    const double through = HUGE_VAL;
    std::vector<Cut> cuts = {
        {"the bushing's bore reaches, at its large end,", b.BushingBoreDiameter / 2, through, true}};
    if (b.BushingKeywayLength > 0 && kind_.bushingKeyway)
      cuts.push_back({"the bushing's keyway reaches",
                      std::hypot(static_cast<double>(b.BushingKeywayLength), b.BushingKeywayWidth / 2.0), through,
                      false});
    const double thread = BushingThreadLength(b, h + kind_.width(d_));
    cuts.push_back({"the bushing's tapped holes reach",
                    (b.BushingHoleCircle + b.BushingScrewDiameter + BushingCountersink(b)) / 2,
                    thread + b.BushingScrewDiameter + b.BushingTapDrill * kDrillPointTan / 2, false});
    if (b.BushingHoleLayout > 2)
      cuts.push_back({"the bushing's removal holes reach", (b.BushingHoleCircle + b.BushingRemovalHoleDiameter) / 2,
                      b.BushingRemovalHoleDepth + b.BushingRemovalHoleDiameter * kDrillPointTan / 2, false});
    const PageField bushingList = &MainWindowControls::cmbTaperBushing;
    const std::string field = "Taper bushing \"" + m_.TaperBushing + "\": ";
    if (const BushingHoleReach holes = ShortestBushingHoleReach(b); !(holes.across > b.BushingBoreDiameter))
      return MountingRefusal{field + holes.holes + " reach " + Length(holes.across) + " across, inside the bushing's "
                                 "bore, " + Length(b.BushingBoreDiameter) + " across at its large end: they would cut "
                                 "nothing of the part.",
                             bushingList};
    for (const Cut& cut : cuts) {
      const std::string reach = field + cut.what + " " + Length(2 * cut.radius) + " across";
      if (hub && Stands(1)) {
        const double wall = firstHub_.DH - 2 * Fillet(1);
        if (!(2 * cut.radius < wall))
          return MountingRefusal{reach + ", which must stay inside the first hub, " + Length(wall) +
                                     " across inside its chamfer.",
                                 bushingList};
        // The bore is round: past the groove it cuts the hub off the part.
        if (relief_ && cut.round && !(2 * cut.radius < firstHub_.R))
          return MountingRefusal{reach + ", which must stay inside the relief groove the first hub stands on, " +
                                     Length(firstHub_.R) + " across.",
                                 bushingList};
      }
      if (bounds_.root && h - cut.depth < 0 && !(2 * cut.radius < *bounds_.root))
        return MountingRefusal{reach + ", which must stay inside the " + bounds_.rootWords + ", " +
                                   Length(*bounds_.root) + ".",
                               bushingList};
    }
    return std::nullopt;
  }

  // Inside each hub, the bore and what is cut beyond it must leave a wall:
  // the keyway's floor, or the bushing's large end; and the first hub's
  // relief groove must stand clear of them too.
  std::optional<MountingRefusal> InsideHubs() {
    std::string cut = "The bore is larger than the hub diameter.";
    std::string reach;
    if (keyed_) {
      cut = "The bore with key is larger than the hub diameter.";
      reach = "The keyway reaches " + Length(cutAcross_) + " across; ";
    } else if (bushing_) {
      cut = "The bushing's bore is larger than the hub diameter.";
      reach = "The bushing's bore is " + Length(cutAcross_) + " across at its large end; ";
    }
    for (int side = 1; side <= 2; ++side) {
      if (!plan_.hub[side]) continue;
      const bool stands = Stands(side);
      // A counterbore's floor needs only the bore inside it; the keyway and
      // the bushing run on through the part beneath.
      const double across = stands ? cutAcross_ : B_;
      if (!(across > 0)) continue;
      // The first hub is made as large as the bushing needs.
      const double hub = stands && side == 1 && bushing_
                             ? std::max(m_.HubDiameter[1], static_cast<double>(seat_.BushingHubDiameter))
                             : m_.HubDiameter[side];
      const double inside = hub - 2 * m_.HubFillet[side];
      const bool groove = stands && side == 1 && relief_;
      if (inside > across && (!groove || firstHub_.R > across)) continue;
      std::string room = stands ? reach : std::string();
      room += std::string(room.empty() ? "The " : "the ") + (stands ? "hub" : "counterbore") +
              " less twice its fillet is " + Length(inside) +
              (groove ? ", its relief groove " + Length(firstHub_.R) + " across" : std::string()) + ".";
      return MountingRefusal{"Hub diameter (" + SideWords(side) + ") " + Length(m_.HubDiameter[side]) + ", Bore " +
                                 Length(B_) + ": " + (stands ? cut : "The bore is larger than the hub diameter.") +
                                 " Set the bore size in the Mounting tab. " + room,
                             boreBox_};
    }
    return std::nullopt;
  }

  // The set screw's hole sits in the middle of each hub that stands out; its
  // chamfered mouth must lie on the hub's straight stretch, between the
  // fillet or relief groove at the face and the chamfer at the end. A part
  // without any hub has nowhere to put one.
  std::optional<MountingRefusal> SetScrews() {
    if (!keyed_ || !plan_.setScrew) return std::nullopt;
    KeyRecord key;
    LookUpBoreKey(key, B_, style_, d_.units.UnitsPerInch);
    const double mouth = key.SetScrewDiameter + 2 * kSetScrewChamferInches * d_.units.UnitsPerInch;
    for (int side = 1; side <= 2; ++side) {
      const double P = m_.HubProjection[side], r = Fillet(side);
      if (!plan_.hub[side] || !(P > 0)) continue;
      const double from = side == 1 && relief_ ? firstHub_.C + r : r;
      if (P / 2 - mouth / 2 >= from && P / 2 + mouth / 2 <= P - r) continue;
      return MountingRefusal{HubField("Hub projection", side, P) + ": the set screw's hole, " + Length(mouth) +
                                 " across at its mouth, runs off the hub's straight stretch (" +
                                 Length(std::max(0.0, P - r - from)) +
                                 " between the face's fillet or relief and the end's chamfer). Make the hub longer "
                                 "or its fillet smaller.",
                             &MainWindowControls::txtHubProjection};
    }
    // A counterbore asked to hold one is told of on the page and in the
    // printout.
    if (!plan_.hub[1] && !plan_.hub[2])
      return MountingRefusal{"Standard set screw: a set screw is cut through a hub that stands out of its face, and "
                             "this part has none. Tick a hub, or clear the set screw.",
                             &MainWindowControls::chkSetScrew};
    return std::nullopt;
  }

  Program& program_;
  const PartKindRow& kind_;
  const DesignRecord& d_;
  const CurrentMounting& m_;
  const MountingPlan plan_;
  PartBounds bounds_;
  const PageField boreBox_;
  const double B_;
  const int16_t style_;
  FirstHubSizes firstHub_;
  bool relief_ = false;
  bool keyed_ = false, bushing_ = false;
  double cutAcross_ = 0;
  double keywayReach_ = 0;
  BushingData seat_;
};

}  // namespace

const char* KeyStyleName(int16_t style) {
  constexpr const char* kKeyStyles[] = {"", "ANSI standard square keyway", "ANSI standard rectangular keyway",
                                        "British standard (metric) keyway"};
  return mounting_style::Keyed(style) ? kKeyStyles[style] : "";
}

MountingPlan PlanMounting(const Program& program, const PartKindRow& kind) {
  const DesignRecord& d = program.design;
  const CurrentMounting& m = d.mounting;
  MountingPlan plan;
  for (int side = 1; side <= 2; ++side)
    plan.hub[side] = BoxTicked(m.Hub[static_cast<size_t>(side)]) && kind.faceTakesHub(d) &&
                     (side == 1 || kind.secondSideHub);
  plan.createMakesHubs = kind.createMakesHubs(d);
  plan.setScrew = BoxTicked(m.SetScrew) && mounting_style::Keyed(m.MountingStyle) && kind.takesSetScrew(d);
  plan.boreFeatures = kind.takesBore(d);
  return plan;
}

double MountingAngle(const Program& program, const PartKindRow& kind) {
  const DesignRecord& d = program.design;
  const std::optional<int16_t> keyTeeth = kind.keyTeeth(d);
  const bool keyOnToothSpace = BoxTicked(program.optionValues.KeyOnToothSpace[d.active.blnGearActive ? 0 : 1]);
  return SetScrewAngle(keyTeeth.has_value(), keyOnToothSpace, keyTeeth.value_or(0));
}

std::vector<MountingItem> MountingMadeOf(Program& program, const PartKindRow& kind) {
  const DesignRecord& d = program.design;
  const CurrentMounting& m = d.mounting;
  const MountingPlan plan = PlanMounting(program, kind);
  const auto inches = [&](double value) { return value / d.units.UnitsPerInch; };
  const auto length = [&](std::string what, double value) {
    return MountingItem{std::move(what), "", {inches(value)}};
  };
  const auto text = [](std::string what, std::string value) {
    return MountingItem{std::move(what), std::move(value), {}};
  };
  std::vector<MountingItem> items;
  const bool keyed = plan.boreFeatures && mounting_style::Keyed(m.MountingStyle);
  if (m.BoreDiameter > 0) items.push_back(length(kBoreItem, m.BoreDiameter));
  if (plan.boreFeatures && m.MountingStyle > mounting_style::kNone && m.MountingStyle <= mounting_style::kSplitTaperBushing)
    items.push_back(text("Mounting style", m.MountingStyle == mounting_style::kSplitTaperBushing
                                               ? "Split tapered bushing, " + m.TaperBushing
                                               : std::string(KeyStyleName(m.MountingStyle))));
  if (keyed && plan.setScrew) items.push_back(text("Standard set screw", "ticked"));
  for (int side = 1; side <= 2; ++side) {
    if (!plan.hub[side]) continue;
    items.push_back(length("Hub diameter (" + SideWords(side) + ")", m.HubDiameter[side]));
    items.push_back(length("Hub projection (" + SideWords(side) + ")", m.HubProjection[side]));
    items.push_back(length("Fillet (" + SideWords(side) + ")", m.HubFillet[side]));
  }
  if (items.empty()) return items;
  items.push_back(length("the part's width the mounting is placed on", kind.width(d)));
  if (keyed) items.push_back(text("the keyway's angle", FormatNumber(MountingAngle(program, kind), "0.0000") + "deg"));
  if (plan.hub[1] && m.HubProjection[1] > 0) {
    const FirstHubSizes first = FirstSideHubSizes(program, 0);
    items.push_back({"the relief groove beside the first face", "", {inches(first.R), inches(first.C)}});
  }
  return items;
}

std::string MountingItemText(const MountingItem& item, const UnitSystem& units) {
  if (item.inches.empty()) return item.text;
  std::string shown;
  for (double length : item.inches)
    shown += (shown.empty() ? "" : " by ") + LengthText(length * units.UnitsPerInch, units);
  return shown;
}

std::optional<MountingRefusal> MountingRefusalOf(Program& program, const PartKindRow& kind) {
  return MountingCheck(program, kind).Run();
}

bool MountingAccepted(Program& program, const PartKindRow& kind, PageField& focus) {
  const std::optional<MountingRefusal> refusal = MountingRefusalOf(program, kind);
  if (!refusal) return true;
  HideGearAVI(program);
  program.messageBoxes.MsgBox(refusal->message, forms::msgbox::Information);
  focus = refusal->field;
  return false;
}

}  // namespace rovindel
