// The worm set's assembly: the worm and the worm gear that this Create built,
// finished and saved, inserted into a new assembly saved beside them, placed
// by ten mates (the worm along the line where the second and third planes
// meet, the gear's axis across it at the centre distance, the gear's turn and
// the worm's start angle set once) and coupled by a gear mate of teeth :
// threads, reversed in the mate itself for a left-hand worm.
#pragma once

#include <filesystem>
#include <string>

#include "records/worm_design.h"

namespace rovindel {

class Program;

namespace cad {
class Document;
}  // namespace cad

// The set's file names, made from the design so that a set built again
// lands on its own files: the worm's and the gear's from the gear's tooth
// count, the worm's threads and the hand, and the assembly's the two joined,
// worm first.
struct WormSetNames {
  std::string worm, gear, assembly;
};
WormSetNames NamesOfWormSet(const WormDesign& worm);

// Where the set's files go: the batch's output folder when one is given,
// else the folder the CAD session keeps documents in, made when missing.
std::filesystem::path WormSetFolder(Program& program, const std::filesystem::path& outputFolder);

// The part files this run saved, each member finished (the gear with its
// bore, keyway and property set) before it was saved; a member not built
// and saved in this run has no path.
struct SavedWormSet {
  std::filesystem::path worm, gear;
};

// Saves a finished member in the folder under its name; gives the path.
std::filesystem::path SaveWormSetMember(cad::Document& part, const std::filesystem::path& folder,
                                        const std::string& name);

// The angle the worm is turned to about its axis so that its thread enters
// the gear's tooth space (radians): 2π (length / 2 + axial pitch) / lead
// plus half a turn a thread, the length being the design's.
double WormStartAngle(const WormDesign& worm);

// Builds, mates and saves the assembly in `folder`, which is left open as
// the host's active document and given back. Without both members of this
// run it tells the designer that the assembly needs both and builds none
// (nothing is given back); so does a host too old for it.
cad::Document* CreateWormAssembly(Program& program, const SavedWormSet& parts, const std::filesystem::path& folder);

// Create's last step when the page asks for the assembly: the worm and the
// gear this run built and finished are saved under the design's names in
// the CAD session's document folder, then assembled there. A member not
// built in this run leaves no path, so no assembly is made from files of an
// earlier build.
void AssembleWormSetOfRun(Program& program);

}  // namespace rovindel
