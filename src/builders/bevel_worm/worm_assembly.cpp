#include "builders/bevel_worm/worm_assembly.h"

#include <cmath>
#include <string>
#include <system_error>

#include "core/angle_functions.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "platform/cad/errors.h"
#include "platform/forms/message_boxes.h"
#include "records/built_parts.h"
#include "program/program.h"
#include "session/status_panel.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

// The oldest host that makes the assembly.
constexpr int kLastHostWithoutAssembly = 13;
// The gear goes in this far up (metres) before the mates move it.
constexpr double kGearInsertHeight = 0.1;
constexpr int kMateCoincident = 0;
constexpr int kMateDistance = 5;
constexpr int kMateAngle = 6;
constexpr int kMateGear = 10;
constexpr int kAlignNone = -1;
constexpr int kLeftHand = -1;

constexpr const char* kNeedsBothMembers =
    "The worm set assembly needs the worm and the worm gear built together in this run. Choose \"Worm w/Gear\" "
    "and Create again; no assembly was made.";

class Mating {
 public:
  Mating(cad::Document& assembly, const std::string& axis) : assembly_(assembly), axis_(axis) {}

  // Selects the two entities for the next mate; an entity that is not
  // there fails here, naming it, rather than in the mate.
  void Select(const std::string& first, const char* firstType, const std::string& second, const char* secondType) {
    assembly_.ClearSelection2(true);
    for (const auto& [name, type, append] : {std::tuple{first, firstType, false}, {second, secondType, true}})
      if (!assembly_.Extension().SelectByID2(name, type, 0, 0, 0, append, 0))
        throw RuntimeError(cad::err::InvalidCall, "The worm set assembly has no " + name);
  }

  // The mate between the selected two, with the Doubles the host takes:
  // distance and its limits, the gear ratio, the angle and its limits.
  void Mate(int kind, int alignment, bool flip, double distance, double ratioNumerator, double ratioDenominator,
            double angle, bool positioningOnly) {
    int status = 0;
    assembly_.AddMate3(kind, alignment, flip, distance, 0, 0, ratioNumerator, ratioDenominator, angle, angle, angle,
                       status, positioningOnly);
    assembly_.ClearSelection2(true);
  }

  std::string Axis(const std::string& component) const { return axis_ + "@" + component; }

 private:
  cad::Document& assembly_;
  std::string axis_;
};

}  // namespace

WormSetNames NamesOfWormSet(const WormDesign& worm) {
  const std::string set = std::to_string(worm.WormGearNumberOfTeeth) + "x" + std::to_string(worm.iGearThread) +
                          (worm.iWormDirection == kLeftHand ? "-LH" : "-RH");
  WormSetNames names{"Worm-" + set, "WormGear-" + set, ""};
  names.assembly = names.worm + "-" + names.gear;
  return names;
}

std::filesystem::path WormSetFolder(Program& program, const std::filesystem::path& outputFolder) {
  if (!outputFolder.empty()) return outputFolder;
  cad::Application* host = program.session.SWApp != nullptr ? program.session.SWApp : program.cadApplication;
  if (host == nullptr) throw RuntimeError(cad::err::ObjectNotSet, "No CAD session keeps the worm set's files");
  const std::filesystem::path& folder = host->DocumentFolder();
  if (folder.empty())
    throw RuntimeError(cad::err::InvalidCall, "The CAD session keeps no folder for documents: the worm set's files "
                                              "cannot be saved");
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) throw RuntimeError(err::PathNotFound, "Cannot make the document folder " + folder.string() + ": " + ec.message());
  return folder;
}

std::filesystem::path SaveWormSetMember(cad::Document& part, const std::filesystem::path& folder,
                                        const std::string& name) {
  const std::filesystem::path path = folder / (name + ".json");
  part.SaveAs(path);
  return path;
}

double WormStartAngle(const WormDesign& worm) {
  return kTwoPi * (worm.WormLength / 2 + worm.WormGearLead) / worm.WormLead + worm.iGearThread * kPi;
}

cad::Document* CreateWormAssembly(Program& program, const SavedWormSet& parts, const std::filesystem::path& folder) {
  // Files of an earlier build, or none, would put other parts together.
  if (parts.worm.empty() || parts.gear.empty()) {
    program.messageBoxes.MsgBox(kNeedsBothMembers, forms::msgbox::Information);
    return nullptr;
  }
  cad::Application* host = program.session.SWApp != nullptr ? program.session.SWApp : program.cadApplication;
  if (host == nullptr) throw RuntimeError(cad::err::ObjectNotSet, "Object variable or With block variable not set");
  if (host->MajorVersion() <= kLastHostWithoutAssembly) {
    program.messageBoxes.MsgBox("The CAD session must be of version " + std::to_string(kLastHostWithoutAssembly + 1) +
                                    " or newer to auto create a worm gear assembly.",
                                forms::msgbox::OkOnly);
    return nullptr;
  }
  const WormDesign& worm = program.design.worm;
  const double upm = program.design.units.UnitsPerMeter;
  if (!(upm > 0) || !(worm.WormLead > 0) || !(worm.WormCenterDistance > 0) || worm.iGearThread < 1 ||
      worm.WormGearNumberOfTeeth < 1)
    throw RuntimeError(cad::err::InvalidCall, "The worm set's centre distance, lead, teeth and threads must be set "
                                              "before its assembly is made");

  ShowGearAVI(program, "Creating Assembly");
  const WormSetNames names = NamesOfWormSet(worm);
  cad::Document& assembly = *host->NewAssembly();
  // Named now, so that its entities' names end in its title, and written
  // once it is whole: a mate that fails leaves no half-made file behind.
  assembly.SetPathName(folder / (names.assembly + ".json"));
  const std::string a = "@" + assembly.Title();

  cad::Component& gear = *assembly.AddComponent4(parts.gear, cad::kDefaultConfiguration, 0, kGearInsertHeight, 0);
  assembly.EditRebuild();
  cad::Component& wormPart = *assembly.AddComponent4(parts.worm, cad::kDefaultConfiguration, 0, 0, 0);
  // The first component would stay fixed; both are left for the mates.
  for (const cad::Component* c : {&gear, &wormPart}) {
    assembly.Extension().SelectByID2(c->Name() + a, "COMPONENT", 0, 0, 0, false, 0);
    assembly.UnfixComponent();
  }
  const std::string g = gear.Name() + a, w = wormPart.Name() + a;
  const ReferenceGeometryNames& planes = program.referenceNames;
  const std::string &p1 = planes.PlaneName1, &p2 = planes.PlaneName2, &p3 = planes.PlaneName3;
  // Both members' axes by the host's own word, as the parts name them.
  Mating m(assembly, program.hostNames.strHostAxis1);
  const bool leftHand = worm.iWormDirection == kLeftHand;

  // The gear's axis in the first plane, its first plane on the third, a
  // centre distance from the second.
  m.Select(m.Axis(g), "AXIS", p1, "PLANE");
  m.Mate(kMateCoincident, cad::kMateAligned, false, 0, 1, 1, 0, false);
  m.Select(p1 + "@" + g, "PLANE", p3, "PLANE");
  m.Mate(kMateCoincident, cad::kMateAligned, false, 0, 1, 1, 0, false);
  m.Select(m.Axis(g), "AXIS", p2, "PLANE");
  m.Mate(kMateDistance, cad::kMateAntiAligned, false, worm.WormCenterDistance / upm, 1, 1, 0, false);
  // The worm's first plane on the first, its axis where the second and
  // third planes meet.
  m.Select(p1 + "@" + w, "PLANE", p1, "PLANE");
  m.Mate(kMateCoincident, cad::kMateAligned, false, 0, 1, 1, 0, false);
  m.Select(m.Axis(w), "AXIS", p3, "PLANE");
  m.Mate(kMateCoincident, cad::kMateAligned, false, 0, 1, 1, 0, false);
  m.Select(m.Axis(w), "AXIS", p2, "PLANE");
  m.Mate(kMateCoincident, cad::kMateAligned, false, 0, 1, 1, 0, false);
  // Start positions, set once: the gear's third plane on the first, the
  // worm's second plane on the third and then turned to its start angle.
  m.Select(p3 + "@" + g, "PLANE", p1, "PLANE");
  m.Mate(kMateCoincident, cad::kMateAntiAligned, false, 0, 1, 1, 0, true);
  m.Select(p2 + "@" + w, "PLANE", p3, "PLANE");
  m.Mate(kMateCoincident, cad::kMateAligned, false, 0, 1, 1, 0, true);
  m.Select(p2 + "@" + w, "PLANE", p3, "PLANE");
  m.Mate(kMateAngle, cad::kMateAligned, leftHand, 0, 1, 1, WormStartAngle(worm), true);
  // The gear turns threads : teeth as fast as the worm, the other way for a
  // left hand.
  m.Select(m.Axis(g), "AXIS", m.Axis(w), "AXIS");
  m.Mate(kMateGear, kAlignNone, leftHand, 0, worm.WormGearNumberOfTeeth, worm.iGearThread, 0, false);
  assembly.EditRebuild();
  assembly.SaveAs(assembly.GetPathName());
  return &assembly;
}

void AssembleWormSetOfRun(Program& program) {
  const BuiltPart *worm = nullptr, *gear = nullptr;
  for (const BuiltPart& part : program.builtParts) {
    if (part.document == nullptr) continue;
    if (part.member == "worm") worm = &part;
    if (part.member == "gear") gear = &part;
  }
  // One member alone is neither saved nor assembled: the assembly says why.
  if (worm == nullptr || gear == nullptr) {
    CreateWormAssembly(program, {}, {});
    return;
  }
  // Saved only now, once Create has given the gear its bore, keyway and
  // property set; the worm was finished before the gear was begun.
  const WormSetNames names = NamesOfWormSet(program.design.worm);
  const std::filesystem::path folder = WormSetFolder(program, {});
  const SavedWormSet saved{SaveWormSetMember(*worm->document, folder, names.worm),
                           SaveWormSetMember(*gear->document, folder, names.gear)};
  CreateWormAssembly(program, saved, folder);
}

}  // namespace rovindel
