// The Tools menu's "Link to Active Part " and "Update Linked Part": the
// design of a part the program built is read back from the part, and the
// part is later rewritten in place from the changed design.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace rovindel {

class Program;

// The update of a part kind: false when it refused the design before
// touching the part. `boreInBlank`: the kind's blank is drawn with its bore,
// so the update follows a new bore where nothing else of the mounting is
// cut.
struct PartUpdate {
  std::function<bool(Program&)> update;
  bool boreInBlank = false;
};
// The updates of the kinds that have one, by their "ProductType". A kind
// whose update is not there yet is refused with a message and nothing
// changes.
using PartUpdates = std::map<std::string, PartUpdate, std::less<>>;

// The updates of this version: the spur and helical gears and the straight
// bevel gears.
PartUpdates AvailablePartUpdates();

// Reads the active part's design into the record and the window, and keeps
// the mounting it carries; Update is enabled for a spur or bevel design.
void mnuLink_Click(Program& program);

// Checks that the active part is the one linked, holds the member the page
// shows and carries the mounting the design asks for (an update leaves the
// mounting as it is), then hands it to its kind's update. The document's
// add-to-database switch is given back on every way out; a refusal leaves
// Update enabled.
void mnuUpdate_Click(Program& program, const PartUpdates& updates);

// "Open Manufacturers (under construction)": nothing yet.
void OpenMfg_Click(Program& program);

// Binds the three menu items.
void AttachLinkCommands(Program& program, PartUpdates updates);

}  // namespace rovindel
