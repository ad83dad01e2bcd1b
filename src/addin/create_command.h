// The Create command: builds the design of the main window's current part
// page as a new part document in the CAD host. It checks the design,
// attaches to the host, opens and prepares a new part, lets the page's
// builder make the body and the teeth, patterns the spur teeth, adds the
// hubs, set screws and bore, records the design in the part, and gives the
// host back its settings on every way out.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "builders/spur/generated_tooth.h"
#include "builders/spur/rack.h"

namespace rovindel {

class Program;

// The routines of the spur, helical and rack builder that Create runs.
struct SpurPageBuilder {
  // Computes the tooth points of the active member; False ends the build.
  std::function<bool(Program&)> PrepareGearInvolute;
  std::function<void(Program&, const RackValues&)> DrawRackBase;
  std::function<void(Program&, const RackValues&)> DrawRackTooth;
  std::function<void(Program&, double DiametralPitch)> PatternRackTeeth;
  // Gives back the axial distance from the base plane to the first face.
  std::function<void(Program&, double& firstFaceOffset)> DrawGearBaseSketch;
  std::function<void(Program&, const std::string& mode)> DrawFullInvoluteTooth;
  std::function<void(Program&, const std::string& mode, const GeneratedToothValues&)> DrawGeneratedToothSketch;
  std::function<void(Program&)> CutGearTooth;

  bool Complete() const;
};

// A page's whole builder: body, teeth and pattern; gives back the axial
// distance from the base plane to the part's first face.
using PageBuilder = std::function<void(Program&, double& firstFaceOffset)>;

// The builders, mounting features and property writer Create hands the work
// to. A part page whose builder is missing is refused before the host is
// touched. The mounting features the design asks for are always called;
// without a property writer the part is built without its property set, and
// without SetMountingValues the mounting page's current values are built as
// they stand.
struct CreateBuilders {
  SpurPageBuilder spur;

  // Bevel gears: the blank check (Check True) clears Continue when the
  // designer does not want a blank whose profile crosses the centre line.
  std::function<void(Program&, bool& Continue, bool Check)> CreateBevelBaseFeature;
  PageBuilder CreateBevelGear;
  PageBuilder CreateSprocket;
  PageBuilder BuildTimingBeltPulley;
  PageBuilder DrawVBeltPulley;
  PageBuilder DrawPolyVPulley;
  PageBuilder DrawWormGearSet;
  std::function<void(Program&)> CreateWormAssembly;
  std::function<void(Program&)> CreateSplineParts;

  // Mounting features.
  std::function<void(Program&, int16_t intTab, int16_t intHubSide)> SetMountingValues;
  std::function<void(Program&, double& firstFaceOffset)> CreateHub1;
  std::function<void(Program&, double& secondFaceOffset)> CreateHub2;
  // Position along the axis in metres, hub side 1 or 2, angle in degrees.
  std::function<void(Program&, double position, int16_t side, double angle)> CutSetScrew;
  std::function<void(Program&, double angle)> CutBoreKeyway;
  std::function<void(Program&, double& firstFaceOffset)> DrawBushingBore;

  // The gear property set: prefix, mode ("new").
  std::function<void(Program&, const std::string& prefix, const std::string& mode)> WriteCustomInfo;
};

// The document units call's unit code and decimal places for a unit text;
// false for a text outside the five units.
struct DocumentUnitChoice {
  int16_t unit;
  int16_t decimalPlaces;
};
bool DocumentUnitsFor(const std::string& strUnit, DocumentUnitChoice& choice);

// Angle of the keyway and set screws, degrees: half a tooth off the top for
// a spur member whose keyway is not to sit on a tooth-space centre.
double SetScrewAngle(bool spurMember, bool keyOnToothSpace, int16_t NumberOfTeeth);

// The "&Create" button of the main window.
void cmdDraw_Click(Program& program, const CreateBuilders& builders);

// Binds the Create button to the command with these builders, and the pin
// button and the View menu's "&Keep On Top" to theirs. The window drops its
// handlers when it unloads, so this runs at every load.
void AttachCreateCommand(Program& program, CreateBuilders builders);

}  // namespace rovindel
