#include "usage.h"

#include <malloc.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <sstream>
#include <system_error>

#include "batch/batch_sheet.h"
#include "batch/build_interruption.h"
#include "support/program_version.h"

namespace rovindel::app {

void PrintUsage(std::ostream& out) {
  out << "Rovindel " << VersionText(ThisProgramVersion()) << ": gear, spline, sprocket and pulley design\n"
      << "usage: rovindel [--help] [--version] [--show main] [gui]\n"
      << "       " << kBuildSynopsis << "\n"
      << "       " << kSheetSynopsis << "\n"
      << "       " << kReadSheetSynopsis << "\n\n"
      << "build opens a design file as Open does, builds its part as Create does, prints the\n"
         "design's values and writes the part's files.\n"
         "  --out DIR        the folder for the files; by default a folder beside the design\n"
         "                   named after it (gear.rvd builds into gear/)\n"
         "  --units in|mm    the unit of the printed lengths; by default the unit the\n"
         "                   design's lengths carry in its file\n"
         "  --stl            also the solid as a binary STL mesh (millimetres)\n"
         "  --png            also a shaded isometric picture of the solid\n"
         "  --assembly       what the worm page's \"Create assembly\" asks: a worm set also\n"
         "                   writes its assembly and one STEP file of both parts placed\n"
         "  --export-points FILE.xlsx\n"
         "                   answers Yes to \"Would you like to create an excel sheet with\n"
         "                   spline point data?\" and writes the points there, a worksheet\n"
         "                   for each member built, in the unit the build prints in;\n"
         "                   without it the answer is No. Spur and helical gears and\n"
         "                   splines have points; another part (a rack, an internal\n"
         "                   gear, a bevel gear, a sprocket, a pulley, a worm set), or\n"
         "                   teeth drawn without them, writes none and a warning says so\n"
         "Files: DESIGN.json (the part's CAD document, lengths in metres), DESIGN.step\n"
         "(the solid, millimetres), DESIGN-SKETCH.svg (each sketch). A file is written\n"
         "whole or not at all.\n"
         "A design file (.rvd) is a list of quoted names with their values, one pair a\n"
         "line: \"Gear Number of Teeth\", 36 or \"GearFaceWidth\",\"25.0000mm\"; lengths carry\n"
         "their unit. The inputs are the part kind (\"ProductType\"), the tooth counts, the\n"
         "pitch (\"PitchOption\", \"PitchData\", \"Normal Diametral Pitch\"), the tooth form,\n"
         "the gear type and helix angle, the face width, the internal gear's outside\n"
         "diameter, the mounting; the other values are derived and written for reference.\n"
         "A design whose values the page would refuse is refused, naming the field and\n"
         "value; names the file lacks keep the values in force and are listed as a warning.\n"
         "Settings are read from $ROVINDEL_SETTINGS, else $XDG_CONFIG_HOME/rovindel/settings.ini,\n"
         "and never written by build.\n"
         "sheet opens a design file as build does and writes its data sheet (symbol, value,\n"
         "unit and term of each quantity) as a new workbook; --units converts the design\n"
         "first. read-sheet reads a spur, helical or spline data sheet and saves the design\n"
         "it describes; a sheet with items it could not determine, or with values the page\n"
         "would refuse, writes nothing and lists them. A sheet holds the teeth, not the\n"
         "mounting: the design read back has no bore, keyway, hub, set screw or bushing.\n"
         "Exit status: 0 built or written, 1 refused or failed (the reason on standard error),\n"
         "2 usage.\n";
}

namespace {

// Writes what a command printed to standard output and gives the command's
// exit status: 1, with the reason on standard error, when it could not be
// written whole (a full disk, a closed pipe).
int WriteOutput(const std::string& text, int status) {
  for (size_t done = 0; done < text.size();) {
    const ssize_t n = ::write(STDOUT_FILENO, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      std::cerr << "rovindel: what the command printed could not be written: "
                << std::generic_category().message(n < 0 ? errno : EIO) << "\n";
      return 1;
    }
    done += static_cast<size_t>(n);
  }
  return status;
}

// Free memory a build keeps at the top of its heap: more than a build of
// any part frees at once.
constexpr int kKeptFreeMemory = 256 << 20;
// The largest block taken from the heap rather than mapped on its own: the
// most the C library allows.
constexpr int kLargestFromHeap = 32 << 20;

}  // namespace

int RunSmallCommand(const std::vector<std::string>& args) {
  if (!args.empty() && args[0] == "--version")
    return WriteOutput("Rovindel " + VersionText(ThisProgramVersion()) + "\n", 0);
  if (!args.empty() && args[0] != "--help") {
    std::cerr << "rovindel: unknown argument '" << args[0] << "'\n";
    PrintUsage(std::cerr);
    return 2;
  }
  std::ostringstream usage;
  PrintUsage(usage);
  return WriteOutput(usage.str(), 0);
}

int RunBuildCommand(const std::vector<std::string>& args, BatchServices services) {
  // A build is one process that ends once its files are written. What it
  // frees is kept for what it asks for next, not handed back to the system:
  // handing it back and faulting it in again, with every core that runs one
  // of its threads told to forget the pages, cost a spiral bevel's loft
  // (a least-squares fit that takes and frees its matrices over and over)
  // as much again, and the kernel's grids of surface points the same.
  mallopt(M_TRIM_THRESHOLD, kKeptFreeMemory);
  mallopt(M_MMAP_THRESHOLD, kLargestFromHeap);
  BuildInterruption interruption;
  services.interruption = &interruption;
  services.files = &interruption.Tracking(*services.files);
  std::ostringstream printout;
  const int status = RunBuild(args, printout, std::cerr, services);
  interruption.Close();
  return WriteOutput(printout.str(), status);
}

int RunSheetCommand(const std::string& command, const std::vector<std::string>& args, BatchServices services) {
  BuildInterruption interruption(command == "sheet" ? "the data sheet was" : "the design was");
  services.interruption = &interruption;
  services.files = &interruption.Tracking(*services.files);
  std::ostringstream printout;
  const int status = command == "sheet" ? RunSheet(args, printout, std::cerr, services)
                                        : RunReadSheet(args, printout, std::cerr, services);
  interruption.Close();
  return WriteOutput(printout.str(), status);
}

}  // namespace rovindel::app
