// A design opened as Open reads it (after the design check, which must
// pass), its mounting set on the mounting page as a designer sets it, and
// built by Create with the real builders; then points of the built solid
// placed as the part's own frame puts them: along its axis from the base
// plane, out from the axis at an angle of the keyway's plane.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "addin/available_builders.h"
#include "addin/create_command.h"
#include "batch/edited_example.h"
#include "builders/spur/spur_bench.h"
#include "persistence/design_check.h"
#include "persistence/design_file.h"
#include "persistence/retrieve_gear_data.h"
#include "ui/main/design_page.h"
#include "platform/cad/application.h"
#include "platform/cad/feature.h"
#include "platform/cad/solid.h"
#include "records/main_window_page.h"
#include "support/number_format.h"

namespace rovindel::testing {

// The area a keyway `width` wide, its floor `outer` from the axis, adds to a
// bore of radius R: the rectangle beyond the chord where its sides meet the
// bore, less the circle's segment beyond that chord.
inline double KeywayArea(double R, double width, double outer) {
  const double chord = std::sqrt(R * R - width * width / 4);
  return width * (outer - chord) - (R * R * std::acos(chord / R) - chord * width / 2);
}

// Spur and helical teeth drawn as full involutes: no question of spline
// points to answer.
inline const std::pair<std::string, std::string> kFullInvolute = {"ManufacturingMethod", " 1 "};

struct HubAsked {
  double diameter = 0, projection = 0, fillet = 0;  // the design's unit
};

struct MountingAsked {
  double bore = 0;
  const char* style = "None";
  HubAsked first, second;  // a diameter of 0: the side's box stays clear
  bool setScrew = false;
  const char* bushing = "";
};

class MountedDesign {
 public:
  // Opens the design text in a fresh program working in millimetres.
  explicit MountedDesign(const std::string& design) {
    Open(design);
    CreateBuilders builders = AvailableCreateBuilders();
    // Where the builder put the part's first face, which the hubs and bore
    // start from.
    for (auto& [kind, builder] : builders.kinds)
      builder.build = [this, build = std::move(builder.build)](Program& p, PartBuild& part) {
        const bool built = build(p, part);
        firstFace_ = part.firstFaceOffset;
        return built;
      };
    AttachCreateCommand(program(), std::move(builders));
  }

  // The designer opens a design in the window.
  void Open(const std::string& design) {
    DesignTemplateFile file;
    ReadDesignPairs(design, file);
    EXPECT_EQ(CheckDesignValues(file, program().messages), std::nullopt);
    ReadDesignPairs(design, program().templateFile);
    if (RetrieveGearData(program(), -1)) ShowDesignPage(program());
  }

  Program& program() { return bench_.program(); }
  TestProgram& services() { return bench_.services(); }
  MainWindowControls& window() { return bench_.window(); }

  // The designer opens the mounting page from the part page, sets the
  // mounting there and clicks Create; the part left open, or none.
  cad::Document* Create(const MountingAsked& m) {
    MainWindowControls& w = window();
    const int page = w.SSTab1.Tab();
    w.SSTab1.UserSelectsTab(kMountingPage);
    SetSide(1, m.first);
    SetSide(2, m.second);
    Commit(w.txtBore(page == kWormPage ? 2 : BoreBox()), m.bore);
    Choose(w.cmbKeySeat, m.style);
    if (m.setScrew) w.chkSetScrew.UserClicks();
    if (*m.bushing != '\0') Choose(w.cmbTaperBushing, m.bushing);
    w.SSTab1.UserSelectsTab(page);
    return Create();
  }
  // Create as the design stands.
  cad::Document* Create() {
    program().builtParts.clear();
    window().cmdDraw.UserClicks();
    if (program().builtParts.empty()) return nullptr;
    part_ = program().builtParts.back().document;
    ReadFrame();
    return part_;
  }

  // A point of the part, in metres: `along` from the base plane towards the
  // first side, `out` from the axis at `degrees` from the first plane's x
  // axis, lengths in millimetres.
  cad::Vec3 At(double along, double out, double degrees) const {
    const double a = degrees * std::numbers::pi / 180;
    return (axis_ * along + (x_ * std::cos(a) + y_ * std::sin(a)) * out) * 0.001;
  }
  // Out along the third plane's own direction across the axis, where the
  // bushing's first tapped hole lies.
  cad::Vec3 AtThirdPlane(double along, double out) const { return (axis_ * along + third_ * out) * 0.001; }

  // Whether each point lies in the material of the part built.
  std::vector<bool> Inside(const std::vector<cad::Vec3>& points) const { return cad::InsideBody(*part_, points); }
  bool Inside(const cad::Vec3& point) const { return Inside(std::vector{point}).front(); }

  // The first face's distance from the base plane, as the builder gave it.
  double FirstFace() const { return firstFace_; }

 private:
  // The part's frame: the hubs are drawn on the third plane, the first side
  // along its x; the keyway on the first plane.
  void ReadFrame() {
    const ReferenceGeometryNames& names = program().referenceNames;
    const cad::Feature* first = part_->FeatureByName(names.PlaneName1);
    const cad::Feature* third = part_->FeatureByName(names.PlaneName3);
    ASSERT_TRUE(first != nullptr && first->plane && third != nullptr && third->plane);
    axis_ = third->plane->u;
    x_ = first->plane->u;
    y_ = first->plane->v;
    third_ = third->plane->v;
  }

  static void Commit(forms::Control& box, double value) {
    box.UserMovesFocusHere();
    box.UserTypes(FormatNumber(value, "0.0#####"));
    box.UserPressesKey(forms::kKeyReturn);
  }

  void SetSide(int side, const HubAsked& hub) {
    MainWindowControls& w = window();
    const bool ticked = w.chkHub(side).Value() == forms::kChecked;
    if (ticked != (hub.diameter > 0)) w.chkHub(side).UserClicks();
    if (hub.diameter == 0) return;
    Choose(w.cmbSettings, side == 1 ? "Hub/c'bore 1st side" : "Hub/c'bore 2nd side");
    Commit(w.txtHubDiameter, hub.diameter);
    Commit(w.txtHubProjection, hub.projection);
    Commit(w.txtFillet, hub.fillet);
  }

  // The box of the member shown: box 1 holds the pinion's bore.
  int BoreBox() {
    const DesignRecord& d = program().design;
    if (d.active.kind == PartKind::kSpurHelical) return d.active.blnGearActive ? 2 : 1;
    if (d.active.kind == PartKind::kBevel) return d.active.blnBevelGearActive ? 2 : 1;
    return 2;
  }

  SpurBench bench_;
  double firstFace_ = 0;
  cad::Document* part_ = nullptr;
  cad::Vec3 axis_, x_, y_, third_;
};

}  // namespace rovindel::testing
