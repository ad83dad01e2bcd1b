#include "addin/bevel_part_update.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "addin/kind_create_steps.h"
#include "builders/bevel_worm/bevel_blank.h"
#include "builders/bevel_worm/bevel_gear.h"
#include "builders/bevel_worm/spiral_bevel_tooth.h"
#include "builders/bevel_worm/straight_bevel_tooth.h"
#include "builders/services/session_objects.h"
#include "core/angle_functions.h"
#include "core/bevel_blank.h"
#include "persistence/write_custom_info.h"
#include "platform/cad/document.h"
#include "platform/cad/feature.h"
#include "platform/cad/sketch.h"
#include "platform/forms/message_boxes.h"
#include "program/program.h"
#include "standards/bevel_page_texts.h"
#include "session/status_panel.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

constexpr int kObjectNotSet = 91;
// The names the cutters give the cut, around the value they carry.
struct CutNameForm {
  std::string_view prefix, suffix;
};
constexpr CutNameForm kStraightCut{"Tooth-Cut, ", " Degree P.A."};
constexpr CutNameForm kSpiralCut{"Tooth-Cut-Sweep, ", " spiral"};

// The named dimensions of the base sketch each blank style draws, in the
// order the update looks for them. The solid blank leaves off the hub
// surface where its back face reaches the axis, and a blank without a bore
// has no bore dimension.
struct NamedDimension {
  const char* name;
  bool required;
};
constexpr NamedDimension kSolidDimensions[] = {{"Hub Surface", false}, {"Back Cone", true},   {"Face Width", true},
                                               {"Body Width", true},   {"Face Angle", true},  {"Hub Mounting", true},
                                               {"Bore", false}};
constexpr NamedDimension kWebDimensions[] = {
    {"Hub Surface", true}, {"Back Cone", true},       {"Face Width", true},    {"Face Angle", true}, {"Fillet", true},
    {"Back Cone Angle", true}, {"Web Thickness", true}, {"Hub Mounting", true}, {"Bore", false}};

// One run of the update. It keeps what it changed, to give back on a
// failure, and the step it is at, for the message that reports it.
class BevelPartUpdate {
 public:
  explicit BevelPartUpdate(Program& program)
      : program_(program), doc_(SessionDoc(program)), b_(program.design.bevel), names_(program.featureNames) {}

  // False when the design is refused before the part is touched.
  bool Run() {
    ShowGearAVI(program_, "Working....");
    const bool prepared = Prepared();
    if (prepared) {
      try {
        Change();
      } catch (const RuntimeError&) {
        GiveBack();
        program_.messageBoxes.MsgBox("Operation failed to update current part. " + step_, forms::msgbox::Critical);
        doc_.EditRebuild();
      }
    }
    FinishGearAVI(program_);
    return prepared;
  }

 private:
  // Everything that can refuse the new design before the part is touched:
  // the builder's own checks, the blank's question and the tooth profile.
  bool Prepared() {
    // The part keeps the names it was built with; the builder's check names
    // the features of a fresh part.
    cut_ = doc_.CustomInfo("ToothExtrusionName");
    baseSketch_ = doc_.CustomInfo("BevelBaseSketchName");
    baseFeature_ = doc_.CustomInfo("BaseFeatureName");
    toothSketch_ = doc_.CustomInfo("ToothSketchName");
    spiral_ = program_.design.bevel.BevelSpiral;
    // A straight cut is an extrusion and a spiral one a sweep along guide
    // curves: neither cutter can revise the other's feature, so a change
    // between the two is refused before anything is touched.
    if (const cad::Feature* cut = doc_.FeatureByName(cut_)) {
      const bool partSpiral = cut->Type() == cad::FeatureType::CutSweep;
      if (partSpiral != spiral_) {
        program_.messageBoxes.MsgBox(std::string("The part has ") + (partSpiral ? "spiral" : "straight") +
                                         " teeth and the design " + (spiral_ ? "spiral" : "straight") +
                                         " ones. A bevel part cannot be changed between straight and spiral "
                                         "teeth: create a new part instead.",
                                     forms::msgbox::Exclamation);
        return false;
      }
    }
    // A pattern comes after the features made since the part was built; a
    // pattern the design no longer asks for is taken away.
    if (program_.design.bevel.BevelToothPattern.Create && doc_.CustomInfo("ToothPattern").empty()) {
      program_.messageBoxes.MsgBox("The part has no tooth pattern and the design asks for one (\"Create tooth "
                                   "pattern\" is ticked). A pattern is not added to a part in place: clear the box, "
                                   "or create a new part instead.",
                                   forms::msgbox::Exclamation);
      return false;
    }
    if (!BevelDesignBuildable(program_)) return false;
    bool goOn = true;
    double mountingDistance = 0;
    CreateBevelBaseFeature(program_, goOn, true, mountingDistance);
    names_.BevelBaseSketchName = baseSketch_;
    names_.BaseFeatureName = baseFeature_;
    if (!goOn) return false;
    profile_ = CalcBevelToothProfile(program_);
    return profile_.ok;
  }

  void Change() {
    if (doc_.GetActiveSketch() != nullptr) doc_.InsertSketch();
    step_.clear();
    Suppress();
    CheckNamedDimensions();
    Blank();
    ToothSketch();
    Unsuppress(cut_);
    Pattern();
    RemovePattern();
    step_ = "Error writing the gear properties";
    doc_.EditRebuild();
    std::string prefix;
    WriteCustomInfo(program_, prefix, "Update");
  }

  void Suppress() {
    names_.BevelToothExtrusionName = cut_;
    doc_.ClearSelection2(true);
    if (!doc_.SelectByID(cut_, "BODYFEATURE", 0, 0, 0)) throw RuntimeError(kObjectNotSet, "No feature " + cut_);
    doc_.EditSuppress();
    suppressed_ = true;
    doc_.ClearSelection2(true);
  }

  // Whatever the designer renamed or took away is found before anything
  // changes. A part built with the other blank style lacks a dimension of
  // this one.
  void CheckNamedDimensions() {
    const bool web = b_.BevelBaseStyle == kWebBevelBlank;
    const std::vector<NamedDimension> rows = web ? std::vector(std::begin(kWebDimensions), std::end(kWebDimensions))
                                                 : std::vector(std::begin(kSolidDimensions), std::end(kSolidDimensions));
    for (const NamedDimension& row : rows) Require(std::string(row.name) + "@" + baseSketch_, row.required);
    pattern_ = doc_.CustomInfo("ToothPattern");
    if (!pattern_.empty()) {
      Require("D1@" + pattern_, true);
      Require("D2@" + pattern_, true);
    }
  }

  void Require(const std::string& fullName, bool required) {
    step_ = "Error updating " + fullName;
    if (required && doc_.Parameter(fullName) == nullptr) throw RuntimeError(kObjectNotSet, "No dimension " + fullName);
  }

  // The layer solves no sketch, so the blank's corners are moved to where
  // the builder would draw them; the named dimensions follow.
  void Blank() {
    step_ = "Error updating " + baseSketch_;
    cad::Feature* sketchFeature = doc_.FeatureByName(baseSketch_);
    cad::Sketch* sketch = sketchFeature != nullptr ? sketchFeature->GetSpecificFeature() : nullptr;
    if (sketch == nullptr) throw RuntimeError(kObjectNotSet, "No sketch " + baseSketch_);
    std::vector<std::pair<cad::SketchPoint*, cad::Point2>> before;
    for (const auto& point : sketch->Points()) before.emplace_back(point.get(), point->Position());
    ReviseBevelBaseSketch(program_, *sketch);
    moved_ = std::move(before);

    const std::string newName = BevelBaseFeatureName(program_.design);
    if (cad::Feature* base = doc_.FeatureByName(baseFeature_))
      if (IgnoreErrors([&] { base->SetName(newName); })) {
        renamed_.push_back({base, baseFeature_});
        names_.BaseFeatureName = newName;
      }
    doc_.ClearSelection2(true);
    doc_.EditRebuild();
  }

  // The tooth sketch is emptied and the cutter redraws the space in it,
  // having turned and moved its planes to the new pitch cone.
  void ToothSketch() {
    step_ = "Error occurred activating sketch for modification";
    KeepParameter("D1@PlaneAtAngle");
    KeepParameter("D1@PlaneAtOffset");
    if (cad::Feature* angled = doc_.FeatureByName("PlaneAtAngle"))
      flipBefore_ = std::make_pair(angled, angled->OptionsOf<cad::PlaneOptions>().flip.value_or(false));
    EraseSketchEntities(toothSketch_);
    step_ = "Error redrawing the tooth profile";
    redrawn_ = true;
    PutBevelCurveMode(program_);
    if (spiral_) CutSpiralBevelTooth(program_, "Revise", profile_);
    else CutStraightBevelTooth(program_, "Revise", profile_);
    RenameCut(spiral_ ? kSpiralCut : kStraightCut);
    names_.BevelToothExtrusionName = cut_;
  }

  // The cut's name carries the spiral angle or the pressure angle as the
  // page shows it, as a fresh part's does; a name the designer gave it is
  // kept.
  void RenameCut(const CutNameForm& form) {
    const std::string newName = names_.BevelToothExtrusionName;
    if (newName == cut_ || !cut_.starts_with(form.prefix) || !cut_.ends_with(form.suffix)) return;
    if (cad::Feature* cut = doc_.FeatureByName(cut_))
      if (IgnoreErrors([&] { cut->SetName(newName); })) cut_ = newName;
  }

  void EraseSketchEntities(const std::string& sketchName) {
    doc_.ClearSelection2(true);
    cad::Feature* feature = doc_.FeatureByName(sketchName);
    cad::Sketch* sketch = feature != nullptr ? feature->GetSpecificFeature() : nullptr;
    if (sketch == nullptr || !doc_.SelectByID(sketchName, "SKETCH", 0, 0, 0) || !doc_.EditSketch())
      throw RuntimeError(kObjectNotSet, "No tooth sketch " + sketchName);
    doc_.ClearSelection2(true);
    for (cad::SketchSegment* segment : sketch->GetSketchSegments()) doc_.SelectEntity(*segment, true, 0);
    doc_.EditDelete();
  }

  // The pattern repeats the teeth the designer asked to draw, a pitch
  // apart, as a new part's does.
  void Pattern() {
    names_.ToothPattern = pattern_;
    if (pattern_.empty()) return;
    // A design without a pattern has none, as a fresh Create makes none.
    if (!b_.BevelToothPattern.Create) {
      names_.ToothPattern.clear();
      return;
    }
    const int m = b_.BevelMemberIndex;
    SetParameter("D1@" + pattern_, b_.BevelTeethToDraw[m]);
    SetParameter("D2@" + pattern_, kTwoPi / b_.BevelNumberOfTeeth[m]);
    const std::string newName = "Tooth Pattern, " + std::to_string(b_.BevelNumberOfTeeth[m]) + " / " +
                                std::to_string(b_.BevelTeethToDraw[m]);
    if (cad::Feature* pattern = doc_.FeatureByName(pattern_))
      if (IgnoreErrors([&] { pattern->SetName(newName); })) {
        renamed_.push_back({pattern, pattern_});
        names_.ToothPattern = newName;
      }
    doc_.ClearSelection2(true);
    IgnoreErrors([&] { Unsuppress(names_.ToothPattern); });
  }

  // Last of the changes, as nothing gives a deleted feature back.
  void RemovePattern() {
    if (pattern_.empty() || b_.BevelToothPattern.Create) return;
    step_ = "Error deleting " + pattern_;
    doc_.ClearSelection2(true);
    if (!doc_.SelectByID(pattern_, "BODYFEATURE", 0, 0, 0) || !doc_.Extension().DeleteSelection2(0))
      throw RuntimeError(kObjectNotSet, "The pattern " + pattern_ + " could not be deleted");
    doc_.ClearSelection2(true);
  }

  void SetParameter(const std::string& fullName, double value) {
    step_ = "Error updating " + fullName;
    cad::Dimension* dimension = doc_.Parameter(fullName);
    if (dimension == nullptr) throw RuntimeError(kObjectNotSet, "No dimension " + fullName);
    const double before = dimension->SystemValue();
    dimension->SetSystemValue(value);
    changed_.push_back({dimension, before});
  }

  void KeepParameter(const std::string& fullName) {
    if (cad::Dimension* dimension = doc_.Parameter(fullName))
      changed_.push_back({dimension, dimension->SystemValue()});
  }

  void Unsuppress(const std::string& feature) {
    doc_.ClearSelection2(true);
    if (doc_.SelectByID(feature, "BODYFEATURE", 0, 0, 0)) doc_.EditUnsuppress();
    if (feature == cut_) suppressed_ = false;
    doc_.ClearSelection2(true);
  }

  // The part as it was before the update, as far as the update can say.
  // Once the tooth space is being redrawn the old one is gone: the blank and
  // the planes then stay with the new space, so the part is whole.
  void GiveBack() {
    if (doc_.GetActiveSketch() != nullptr) IgnoreErrors([&] { doc_.InsertSketch(); });
    if (!redrawn_) {
      for (auto& [point, position] : moved_) point->SetPosition(position.x, position.y);
      for (auto it = changed_.rbegin(); it != changed_.rend(); ++it)
        IgnoreErrors([&] { it->first->SetSystemValue(it->second); });
      if (flipBefore_) flipBefore_->first->OptionsOf<cad::PlaneOptions>().flip = flipBefore_->second;
      for (auto it = renamed_.rbegin(); it != renamed_.rend(); ++it)
        IgnoreErrors([&] { it->first->SetName(it->second); });
      names_.BaseFeatureName = baseFeature_;
    }
    names_.BevelToothExtrusionName = cut_;
    if (suppressed_) IgnoreErrors([&] { Unsuppress(cut_); });
  }

  Program& program_;
  cad::Document& doc_;
  BevelDesign& b_;
  PartFeatureNames& names_;
  BevelToothProfile profile_;
  std::string step_;
  std::string cut_, baseSketch_, baseFeature_, toothSketch_, pattern_;
  bool spiral_ = false;
  bool suppressed_ = false;
  bool redrawn_ = false;
  std::vector<std::pair<cad::SketchPoint*, cad::Point2>> moved_;
  std::vector<std::pair<cad::Dimension*, double>> changed_;
  std::vector<std::pair<cad::Feature*, std::string>> renamed_;
  std::optional<std::pair<cad::Feature*, bool>> flipBefore_;
};

}  // namespace

bool UpdateBevelGear(Program& program) { return BevelPartUpdate(program).Run(); }

}  // namespace rovindel
