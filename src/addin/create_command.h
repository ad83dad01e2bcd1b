// The Create command: builds the part kind of the main window's current part
// page as a new part document in the CAD host. It checks the design,
// attaches to the host, opens and prepares a new part, lets the kind's
// builder make the body, the teeth and their pattern, adds the hubs, set
// screws and bore, records the design in the part, and gives the host back
// its settings on every way out. The parts it made are listed in the
// program's builtParts.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "builders/services/kind_builder.h"
#include "core/part_kinds.h"

namespace rovindel {

class Program;

// The builders, mounting features and property writer Create hands the work
// to. A part kind without a builder is refused before the host is touched.
// The mounting features the design asks for are always called; without a
// property writer the part is built without its property set, and without
// LoadMountingValues the current mounting values are built as they stand.
struct CreateBuilders {
  std::map<PartKind, KindBuilder> kinds;

  // Mounting features.
  // Loads the part page's stored mounting into the current values.
  std::function<void(Program&, int16_t intTab)> LoadMountingValues;
  std::function<void(Program&, double& firstFaceOffset)> CreateHub1;
  std::function<void(Program&, double& secondFaceOffset)> CreateHub2;
  // Position along the axis in metres, hub side 1 or 2, angle in degrees.
  std::function<void(Program&, double position, int16_t side, double angle)> CutSetScrew;
  std::function<void(Program&, double angle)> CutBoreKeyway;
  std::function<void(Program&, double& firstFaceOffset)> DrawBushingBore;

  // The gear property set: prefix, mode ("new").
  std::function<void(Program&, const std::string& prefix, const std::string& mode)> WriteCustomInfo;
  // The values in force checked as Open checks a design file of them: the
  // refusal, or none.
  std::function<std::optional<std::string>(Program&)> CheckDesign;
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

// What the designer asked of a build that the design does not keep.
struct CreateChoices {
  // A worm set's assembly of the worm and its gear.
  bool assembly = false;
};

// Builds the design's part kind with `builders`, the window left as it is:
// the page's values are taken as the design holds them. Gives the field a
// refusal or a warning concerns, which the window sends the designer to;
// none leaves the focus where it is.
PageField CreateDesignPart(Program& program, const CreateBuilders& builders, const CreateChoices& choices);

// Whether Create would build the design: the checks it makes before it
// touches the host, each refusal told the designer as Create tells it.
bool CreateAccepts(Program& program, const CreateBuilders& builders);

// The "&Create" button of the main window: the mounting page's values are
// taken, then the part is built with the page's assembly choice.
void cmdDraw_Click(Program& program, const CreateBuilders& builders);

// Binds the Create button to the command with these builders, and the pin
// button and the View menu's "&Keep On Top" to theirs. The window drops its
// handlers when it unloads, so this runs at every load.
void AttachCreateCommand(Program& program, CreateBuilders builders);

}  // namespace rovindel
