// The evaluated body of the document last saved to each file, which a part
// read back from that file starts from instead of evaluating its features
// again (a worm set's members, read into their assembly right after Create
// saved them).
#pragma once

#include <filesystem>
#include <memory>

namespace rovindel::cad {

class SolidCache;

// Remembers `solid` (none: forgets) as the body of what `file` now holds.
void RememberSavedSolid(const std::filesystem::path& file, const std::shared_ptr<SolidCache>& solid);

// The body last remembered for `file`, while its document keeps it; else
// none. The evaluation takes from it only the stages whose keys the reading
// document's own features give, so a file changed since is evaluated anew.
std::shared_ptr<SolidCache> SavedSolid(const std::filesystem::path& file);

}  // namespace rovindel::cad
