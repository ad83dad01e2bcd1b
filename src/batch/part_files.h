// The files of one build in its output folder, changed as one set. Each file
// is written whole into a folder of the build's own in the output folder (a
// generation); the output folder shows every file of the design by its name
// through a link into the design's current generation, itself a link, so
// one rename of that link shows the new set in place of the old. Whatever
// moment a build stops at, the folder shows one build's whole set.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <string_view>
#include <vector>

#include "support/atomic_file.h"

namespace rovindel {

class BuildInterruption;
namespace cad {
class Document;
class Sketch;
}

// Makes the folder and those above it; RuntimeError 75 naming it and the
// reason when it cannot.
void MakeFolder(const std::filesystem::path& folder);

// A name (a sketch's, a member's) made fit for a file name.
std::string FileNamePart(std::string name);

// Whether a file of that name is named as a build names the design's files
// (`stem`.json, `stem`.step, `stem`-SKETCH.svg, `stem`-MEMBER.json ...).
bool NamedAsFileOf(const std::string& stem, const std::filesystem::path& file);

// The name in `folder` under which a build that writes the names `written`
// takes there would put its own file in the place of `file`: `file` itself
// lying in the folder under such a name, or such a name there leading to it.
// None where the build leaves the file as it is.
std::optional<std::filesystem::path> BuildWritesOver(const std::filesystem::path& folder,
                                                     const std::function<bool(const std::string&)>& written,
                                                     const std::filesystem::path& file);

// The drawing a build writes of each sketch of the part that holds curves,
// by its file name (`stem`-SKETCH.svg): a drawing of points alone (the
// origin's) shows nothing to make.
std::vector<std::pair<std::string, const cad::Sketch*>> SketchDrawings(const cad::Document& part,
                                                                        const std::string& stem);

class PartFiles {
 public:
  // Makes the output folder, removes what stopped builds left in it (their
  // generations, links that name nothing), and makes this build's generation
  // there, which no other build removes while this one runs. An interruption
  // removes it.
  PartFiles(std::filesystem::path folder, std::string stem, const FileSystemCalls& calls,
            BuildInterruption* interruption = nullptr);
  PartFiles(const PartFiles&) = delete;
  PartFiles& operator=(const PartFiles&) = delete;
  // Unless its files were put in place, the generation goes, and the output
  // folder too when this build made it and it holds nothing.
  ~PartFiles();

  // A folder in the generation for what the build saves on its way (Create's
  // documents); it goes before the files are put in place.
  const std::filesystem::path& Scratch() const { return scratch_; }
  // Where the file of that name is written until it is put in place.
  std::filesystem::path Path(const std::string& name);
  // Where Path will put the file of that name, for a file begun before its
  // turn among the files; Path then gives it its place.
  std::filesystem::path PathAhead(const std::string& name) const { return generation_ / name; }
  void Write(const std::string& name, std::string_view content);
  const FileSystemCalls& Calls() const { return calls_; }

  // Shows every file in the output folder in one step, each with the mode of
  // the file it replaces, and gives their paths there. The earlier build's
  // files of the design that this one did not write go with the step: those
  // a build of this version wrote (each a link into that build's folder),
  // and the plain files of an earlier version where they are a part's whole
  // set (its document, its solid and a drawing of each of its sketches, and
  // its mesh and picture). A name that is the designer's own link to a file
  // elsewhere has that file replaced, on its own, before the step. Fails
  // with RuntimeError 75 naming the file and the step; the folder then shows
  // the earlier set.
  std::vector<std::filesystem::path> PutInPlace();
  // The plain files named as the design's files are that no build is known
  // to have written, which PutInPlace left as they are.
  const std::vector<std::filesystem::path>& LeftAlone() const { return leftAlone_; }

 private:
  void MakeLink(const std::filesystem::path& content, const std::filesystem::path& at);
  std::filesystem::path Adopt(const std::vector<std::string>& names, const std::filesystem::path& current,
                              const std::filesystem::path& shown);

  std::filesystem::path folder_;
  std::string stem_;
  const FileSystemCalls& calls_;
  BuildInterruption* interruption_;
  bool madeFolder_ = false;
  std::filesystem::path generation_;
  std::filesystem::path scratch_;
  int inUse_ = -1;  // the generation, locked while the build runs
  std::vector<std::string> names_;
  int links_ = 0;
  bool placed_ = false;
  std::vector<std::filesystem::path> leftAlone_;
};

}  // namespace rovindel
