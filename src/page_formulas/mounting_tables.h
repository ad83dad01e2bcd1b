// What the mounting page and the mounting builders look up for the part
// being built: the key and set screw of the current bore, the chosen taper
// bushing, and the largest first-side hub the current part page allows.
// The bushing list itself is filled by the main window's load.
#pragma once

#include <optional>
#include <string>

namespace rovindel {

class Program;

// Fills the key record of the current mounting (all but KeyseatDepth) from
// the current bore and style.
void Get_Bore_Key_Info(Program& program);

// Loads the bushing named by the list text into the bushing record. A text
// that names no bushing shows "Invalid Bushing Type", changes nothing and
// gives false.
bool LoadBushingData(Program& program, const std::string& name);
// The smallest hub that holds the bushing, in the current unit; none, after
// the message, for a text that names no bushing.
std::optional<double> GetBushingDimension(Program& program, const std::string& name);

// The largest first-side hub diameter the design's part allows; none where
// the part sets no limit or while the mounting page is shown.
std::optional<double> Get_Max_Hub_Size(Program& program);
// The axial width of the relief groove next to the first face; an eighth of
// an inch where the part gives none.
double Get_Hub_Clearance(const Program& program);

// The first side's hub as it is drawn: a relief groove of diameter R and
// axial width C next to the face, and the hub at DH beyond it; R is DH where
// the hub needs no groove. `bushingHub` is the smallest hub the chosen taper
// bushing needs (0 for another style), which DH is made at least.
struct FirstHubSizes {
  double R = 0, C = 0, DH = 0;
};
FirstHubSizes FirstSideHubSizes(Program& program, double bushingHub);

// What the designer is told where the chosen taper bushing needs a larger
// first-side hub than the one typed, which the hub is then built to; none
// where the typed hub rules or no hub is built on that side.
std::optional<std::string> BushingHubNote(const Program& program);

// What the designer who asked for a set screw is told where a ticked side is
// a counterbore, which holds none; none where every ticked side has a hub.
std::optional<std::string> SetScrewNote(const Program& program);

}  // namespace rovindel
