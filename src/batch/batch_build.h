// The batch host: builds the part of a design file with no desktop, as a
// designer would open the file and press Create, and leaves the part and its
// sketches as files.
#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "addin/create_command.h"
#include "core/part_kinds.h"
#include "program/kind_entry_tables.h"
#include "support/atomic_file.h"

namespace rovindel {

class BuildInterruption;

namespace cad {
class Document;
}

// What the batch host is given by the program that runs it.
struct BatchServices {
  // Every file the build writes goes through these calls.
  const FileSystemCalls* files = &RealFileSystem();
  // Writes an isometric shaded picture of the part's solid at the path,
  // through the calls; none where the picture painter is not loaded.
  std::function<void(const cad::Document&, const std::filesystem::path&, const FileSystemCalls&)> savePicture;
  // The user's settings, read and never written.
  std::filesystem::path settings;
  // The part kinds the build knows, the layers' tables of what they do with
  // each (program/kind_entry_tables.h), and Create's builders where they
  // stand in for this version's.
  std::span<const PartKindRow> partKinds = BuiltInPartKinds();
  KindEntryTables kindEntries{};
  std::function<CreateBuilders()> builders{};
  // Where Ctrl-C is taken, the build's unfinished files are handed to it;
  // none: a signal ends the build as it would end any program.
  BuildInterruption* interruption = nullptr;
};

// The command line of `build`, as the usage shows it.
extern const char* const kBuildSynopsis;

// `rovindel build DESIGN.rvd [options]`, given the arguments after "build".
// Writes the part as JSON, its solid as STEP (and STL, and a picture) and its
// sketches as SVG into the output folder, by default a folder beside the
// design named after it; a build that makes several parts writes each
// part's files under the design's name and the part's member. Prints the
// kind's printout of the design's values and the files written to
// `out`, every message of the program and every failure to `err`. Returns 0
// when the part was built and saved, 1 when the design could not be read,
// was refused or could not be built or written (nothing is then written by a
// refusal), 2 for arguments it does not understand.
int RunBuild(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const BatchServices& services);

}  // namespace rovindel
