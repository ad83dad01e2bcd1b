#include "addin/spur_part_update.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "addin/gear_involute_on_page.h"
#include "addin/kind_create_steps.h"
#include "builders/services/session_objects.h"
#include "builders/spur/full_involute_tooth.h"
#include "builders/spur/gear_blank.h"
#include "builders/spur/generated_tooth.h"
#include "builders/spur/sketch_support.h"
#include "builders/spur/tooth_cut.h"
#include "core/angle_functions.h"
#include "core/number_entry.h"
#include "persistence/write_custom_info.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "platform/cad/feature.h"
#include "platform/forms/message_boxes.h"
#include "program/program.h"
#include "session/status_panel.h"
#include "standards/host_version.h"
#include "support/int16.h"
#include "support/number_format.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

constexpr int kObjectNotSet = 91;
constexpr const char* kAuxiliarySketch = "Auxiliary Sketch";
constexpr int16_t kFullInvolute = 1;
constexpr int16_t kHobbing = 0;
constexpr int16_t kHobbingFullRadius = 2;
constexpr int kHelixDefinitionFrom = 11;  // older hosts cannot turn a helix round
// The beginnings of the names Create gives a straight and a swept tooth cut.
constexpr std::string_view kCutPrefix = "Tooth-Cut, ";
constexpr std::string_view kSweptCutPrefix = "Tooth-Cut-Sweep, ";

// One run of the update. It keeps what it changed, to give back on a
// failure, and the step it is at, for the message that reports it.
class SpurPartUpdate {
 public:
  explicit SpurPartUpdate(Program& program)
      : program_(program),
        doc_(SessionDoc(program)),
        s_(program.design.spur),
        names_(program.featureNames),
        a_(program.design.active.blnGearActive ? 2 : 1),
        upm_(program.design.units.UnitsPerMeter) {}

  // False when the design is refused before the part is touched.
  bool Run() {
    ShowGearAVI(program_, "Working....");
    if (const std::string refusal = Refusal(); !refusal.empty()) {
      FinishGearAVI(program_);
      program_.messageBoxes.MsgBox(refusal, forms::msgbox::Exclamation);
      return false;
    }
    try {
      Blank();
      ToothSketch();
      Unsuppress(toothCut_);
      RenameCut();
      Helix();
      Pattern();
      AuxiliaryCircles();
      RemovePattern();
      step_ = "Error writing the gear properties";
      doc_.EditRebuild();
      std::string prefix;
      WriteCustomInfo(program_, prefix, "Update");
    } catch (const RuntimeError&) {
      GiveBack();
      program_.messageBoxes.MsgBox("Operation failed to update current part. " + step_, forms::msgbox::Critical);
      doc_.EditRebuild();
    }
    FinishGearAVI(program_);
    return true;
  }

 private:
  // What an update in place cannot make the part Create makes of the
  // design: a rack, whose bar and tooth space it does not draw; a change
  // between an internal and an external gear, or between spur and helical
  // teeth, whose cuts are of other kinds; a pattern the part lacks, which
  // would come after features made since. Empty when it can.
  std::string Refusal() const {
    const bool gearPart = doc_.CustomInfo("Type") == "Gear";
    const bool partRack = gearPart && ParseDecimal(doc_.CustomInfo("Gear Number of Teeth")) == kRackTeeth;
    const bool designRack = a_ == 2 && s_.NumberOfTeeth[2] == kRackTeeth;
    const std::string newPart = ": create a new part instead.";
    if (partRack || designRack)
      return std::string("The part is a ") + (partRack ? "rack" : "gear") + " and the design a " +
             (designRack ? "rack" : "gear") + " (" + std::to_string(s_.NumberOfTeeth[2]) +
             " gear teeth). A rack is not updated in place" + newPart;
    const bool partInternal = gearPart && doc_.CustomInfo("Internal") == "Yes";
    const bool designInternal = a_ == 2 && s_.Internal == 1;
    if (partInternal != designInternal)
      return std::string("The part is an ") + (partInternal ? "internal" : "external") + " gear and the design an " +
             (designInternal ? "internal" : "external") + " one. A part cannot be changed between an internal and "
             "an external gear" + newPart;
    const bool partHelical = ParseDecimal(doc_.CustomInfo("GearType")) != 0;
    const bool designHelical = s_.GearType != 0;
    if (partHelical != designHelical)
      return std::string("The part has ") + (partHelical ? "helical" : "spur") + " teeth and the design " +
             (designHelical ? "helical" : "spur") + " ones. A part cannot be changed between spur and helical "
             "teeth" + newPart;
    if (s_.SpurToothPattern.Create && doc_.CustomInfo("ToothPattern").empty())
      return "The part has no tooth pattern and the design asks for one (\"Create tooth pattern\" is ticked). A "
             "pattern is not added to a part in place: clear the box, or create a new part instead.";
    if (s_.ToothExtrusionName.empty()) return "The part names no tooth cut to update" + newPart;
    return "";
  }

  void Blank() {
    // The part keeps its own cut; the design's cut name may differ since.
    toothCut_ = s_.ToothExtrusionName;
    names_.SpurToothExtrusionName = toothCut_;
    step_ = "Error suppressing " + toothCut_;
    Suppress(toothCut_);

    const std::string& sketch = names_.GearBaseSketchName;
    const bool internalGear = a_ == 2 && s_.Internal == 1;
    if (internalGear) {
      SetDimension("D1@" + sketch, s_.InternalOD);
      SetDimension("D2@" + sketch, s_.InternalMinorDiameter);
    } else {
      SetDimension("D1@" + sketch, s_.MajorDiameter[a_] - 2 * s_.ToppingAdjustment[a_]);
    }
    names_.BaseFeatureName = doc_.CustomInfo("BaseFeatureName");
    SetDimension("D1@" + names_.BaseFeatureName, s_.FaceWidth[a_]);
    const std::string newName = GearBaseFeatureName(program_);
    if (cad::Feature* base = doc_.FeatureByName(names_.BaseFeatureName)) {
      const std::string oldName = names_.BaseFeatureName;
      if (IgnoreErrors([&] { base->SetName(newName); })) {
        names_.BaseFeatureName = newName;
        renamed_.push_back({base, oldName});
      }
    }
    doc_.ClearSelection2(true);
    doc_.EditRebuild();
    NameCounters& c = program_.counters;
    c.LineCount = CountProperty("LineCount");
    c.ArcCount = CountProperty("ArcCount");
    c.SplineCount = CountProperty("SplineCount");
  }

  void ToothSketch() {
    step_ = "Error occurred activating sketch for modification";
    doc_.ClearSelection2(true);
    if (!doc_.SelectByID(names_.ToothSketchName, "SKETCH", 0, 0, 0))
      throw RuntimeError(kObjectNotSet, "No tooth sketch " + names_.ToothSketchName);
    cad::Feature* feature = doc_.FeatureByName(names_.ToothSketchName);
    cad::Sketch* sketch = feature != nullptr ? feature->GetSpecificFeature() : nullptr;
    if (sketch == nullptr || !doc_.EditSketch())
      throw RuntimeError(kObjectNotSet, "No tooth sketch " + names_.ToothSketchName);
    // Everything but the centre line is the old profile.
    doc_.ClearSelection2(true);
    for (cad::SketchSegment* segment : sketch->GetSketchSegments())
      if (segment->Name() != "Line1") doc_.SelectEntity(*segment, true, 0);
    doc_.EditDelete();
    cad::SketchSegment* centreLine = sketch->SegmentByName("Line1");
    if (centreLine == nullptr) throw RuntimeError(kObjectNotSet, "The tooth sketch has no centre line");
    doc_.SelectEntity(*centreLine, false, 0);
    MirrorAboutCentreLine(program_);

    step_ = "Error redrawing the tooth profile";
    PutSpurCurveMode(program_);
    PrepareGearInvoluteOnPage(program_);
    const bool internalGear = a_ == 2 && s_.Internal == 1;
    if (internalGear || s_.ManufacturingMethod == kFullInvolute) {
      DrawFullInvoluteTooth(program_, "Linked");
    } else if (s_.ManufacturingMethod == kHobbing || s_.ManufacturingMethod == kHobbingFullRadius) {
      DrawGeneratedToothSketch(program_, "Linked",
                               GeneratedToothValues{.BaseDiameter = s_.BaseDiameter[a_],
                                                    .PitchDiameter = s_.PitchDiameter[a_],
                                                    .SpaceWidth = s_.CircularPitch - s_.ToothThickness[a_],
                                                    .Dedendum = s_.Dedendum[a_],
                                                    .FilletRadius = s_.FilletRadius[a_],
                                                    .PressureAngle = s_.PressureAngle,
                                                    .DiametralPitch = s_.DiametralPitch,
                                                    .NumberOfTeeth = s_.NumberOfTeeth[a_],
                                                    .curveMode = s_.SpurToothCreation});
    }
    // A sketcher that drew nothing leaves the sketch open.
    if (doc_.GetActiveSketch() != nullptr) doc_.InsertSketch();
  }

  // The helix the cut sweeps along, as Create makes it for the new design;
  // a part built without a helix keeps none.
  void Helix() {
    if (s_.GearType == 0) return;
    const std::string& helixName = program_.hostNames.strHostHelix1;
    cad::Feature* helix = doc_.FeatureByName(helixName);
    if (helix == nullptr || ParseDecimal(doc_.CustomInfo("GearType")) == 0) return;
    step_ = "Error updating " + helixName;
    if (cad::Dimension* diameter = doc_.Parameter("PitchDiameter@Helix"))
      SetDimension(diameter->FullName(), s_.PitchDiameter[a_]);
    const int16_t major = GetHostMajorVersion(program_);
    const HelixValues values = HelicalCutHelix(s_.PitchDiameter[a_], s_.FaceWidth[a_], s_.HelixAngle, upm_, major);
    if (major < kHelixDefinitionFrom) {
      SetDimension("D5@" + helixName, values.turns * values.lengthFactor);
      program_.messageBoxes.MsgBox(
          "You have changed the direction of the helix.\rYou will need to manually change the direction\rof the "
          "helix in a CAD session older than version " +
              std::to_string(kHelixDefinitionFrom) + ".",
          forms::msgbox::Information);
      return;
    }
    const cad::HelixDefinition before = helix->GetDefinition();
    helixBefore_ = std::make_pair(helix, before);
    helix->ModifyDefinition({values.turns * values.lengthFactor, values.lead, s_.GearType == 2});
  }

  // The cut's name carries the tooth form and pitch as the page shows them,
  // as a fresh Create names it; a name the designer gave it is kept.
  void RenameCut() {
    const std::string newName = SpurToothCutName(program_);
    if (newName == toothCut_ || !(toothCut_.starts_with(kCutPrefix) || toothCut_.starts_with(kSweptCutPrefix)))
      return;
    if (cad::Feature* cut = doc_.FeatureByName(toothCut_))
      if (IgnoreErrors([&] { cut->SetName(newName); })) {
        renamed_.push_back({cut, toothCut_});
        toothCut_ = newName;
        names_.SpurToothExtrusionName = newName;
      }
  }

  void Pattern() {
    names_.ToothPattern = doc_.CustomInfo("ToothPattern");
    if (names_.ToothPattern.empty()) return;
    // A design without a pattern has none, as a fresh Create makes none.
    if (!s_.SpurToothPattern.Create) {
      unwantedPattern_ = names_.ToothPattern;
      names_.ToothPattern.clear();
      return;
    }
    const ToothPatternChoice& toDraw = s_.SpurToothPattern;
    const int16_t teeth = s_.NumberOfTeeth[a_];
    SetDimension("D1@" + names_.ToothPattern, toDraw.Count);
    SetDimension("D2@" + names_.ToothPattern, kTwoPi / teeth);
    const std::string newName = "Tooth Pattern, " + PlainNumberText(static_cast<double>(teeth)) + " / " + toDraw.TeethToDraw;
    if (cad::Feature* pattern = doc_.FeatureByName(names_.ToothPattern)) {
      const std::string oldName = names_.ToothPattern;
      if (IgnoreErrors([&] { pattern->SetName(newName); })) {
        names_.ToothPattern = newName;
        renamed_.push_back({pattern, oldName});
      }
    }
    doc_.ClearSelection2(true);
    doc_.EditRebuild();
    Unsuppress(names_.ToothPattern);
  }

  // A part built without auxiliary circles has none to change.
  void AuxiliaryCircles() {
    const std::string at = std::string("@") + kAuxiliarySketch;
    const double addendum = s_.MajorDiameter[a_] - 2 * s_.ToppingAdjustment[a_];
    for (const auto& [name, value] : {std::pair<const char*, double>{"PitchDiameter", s_.PitchDiameter[a_]},
                                      {"BaseDiameter", s_.BaseDiameter[a_]},
                                      {"AddendumDiameter", addendum},
                                      {"DedendumDiameter", s_.MinorDiameter[a_]}})
      if (doc_.Parameter(name + at) != nullptr) SetDimension(name + at, value);
  }

  // Last of the changes, as nothing gives a deleted feature back.
  void RemovePattern() {
    if (unwantedPattern_.empty()) return;
    step_ = "Error deleting " + unwantedPattern_;
    doc_.ClearSelection2(true);
    if (!doc_.SelectByID(unwantedPattern_, "BODYFEATURE", 0, 0, 0) || !doc_.Extension().DeleteSelection2(0))
      throw RuntimeError(kObjectNotSet, "The pattern " + unwantedPattern_ + " could not be deleted");
    doc_.ClearSelection2(true);
  }

  // Lengths in the current unit; counts and angles as they are.
  void SetDimension(const std::string& fullName, double value) {
    step_ = "Error updating " + fullName;
    cad::Dimension* dimension = doc_.Parameter(fullName);
    if (dimension == nullptr) throw RuntimeError(kObjectNotSet, "No dimension " + fullName);
    const bool length = dimension->Unit() == cad::DimensionUnit::Length || dimension->OwnerSketch() != nullptr;
    const double before = dimension->SystemValue();
    dimension->SetSystemValue(length ? value / upm_ : value);
    changed_.push_back({dimension, before});
  }

  // A feature by its name alone: an empty name would select whatever lies
  // nearest the origin.
  void Suppress(const std::string& feature) {
    doc_.ClearSelection2(true);
    if (feature.empty() || !doc_.SelectByID(feature, "BODYFEATURE", 0, 0, 0))
      throw RuntimeError(kObjectNotSet, "No feature " + feature);
    doc_.EditSuppress();
    suppressed_ = feature;
    doc_.ClearSelection2(true);
  }

  void Unsuppress(const std::string& feature) {
    doc_.ClearSelection2(true);
    if (!feature.empty() && doc_.SelectByID(feature, "BODYFEATURE", 0, 0, 0)) doc_.EditUnsuppress();
    if (suppressed_ && feature == *suppressed_) suppressed_.reset();
    doc_.ClearSelection2(true);
  }

  int16_t CountProperty(const std::string& name) {
    int16_t count = 0;
    IgnoreErrors([&] { count = ToInt16(ParseDecimal(doc_.CustomInfo(name))); });
    return count;
  }

  // The part as it was before the update, as far as the update can say.
  void GiveBack() {
    if (doc_.GetActiveSketch() != nullptr) IgnoreErrors([&] { doc_.InsertSketch(); });
    for (auto it = changed_.rbegin(); it != changed_.rend(); ++it)
      IgnoreErrors([&] { it->first->SetSystemValue(it->second); });
    for (auto it = renamed_.rbegin(); it != renamed_.rend(); ++it)
      IgnoreErrors([&] { it->first->SetName(it->second); });
    if (helixBefore_) IgnoreErrors([&] { helixBefore_->first->ModifyDefinition(helixBefore_->second); });
    if (suppressed_) IgnoreErrors([&] { Unsuppress(*suppressed_); });
  }

  Program& program_;
  cad::Document& doc_;
  SpurDesign& s_;
  PartFeatureNames& names_;
  const int a_;
  const double upm_;
  std::string step_;
  std::string toothCut_;
  std::optional<std::string> suppressed_;
  std::string unwantedPattern_;
  std::vector<std::pair<cad::Dimension*, double>> changed_;
  std::vector<std::pair<cad::Feature*, std::string>> renamed_;
  std::optional<std::pair<cad::Feature*, cad::HelixDefinition>> helixBefore_;
};

}  // namespace

bool UpdateSpurGear(Program& program) { return SpurPartUpdate(program).Run(); }

}  // namespace rovindel
