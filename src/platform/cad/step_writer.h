// Inside the CAD layer only: a solid's STEP file printed straight from its
// faces, edges and geometry. The kernel's translator first builds a model of
// every entity and then prints it, which cost most of a whole build; this
// printer walks the body once and writes each number exactly.
#pragma once

#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Trsf.hxx>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace rovindel::cad {

class PrintedBody;

// A file's text as the pieces it is written in, in order: a body's text is
// megabytes, which joining would copy once more, and its pieces are made
// on other threads while the ones before them are written.
class StepText {
 public:
  StepText();
  StepText(StepText&&) noexcept;
  StepText& operator=(StepText&&) noexcept;
  // Waits for the pieces still being made.
  ~StepText();

  void Add(std::string_view piece);
  void Add(StepText&& more);
  // The body's text with its numbers put in and its ids moved to begin at
  // `firstId`: its pieces are made side by side from now on.
  void AddBody(std::shared_ptr<const PrintedBody> body, int firstId);

  // The next piece once it is made, the one given before dropped; none
  // after the last. Throws what making it threw.
  std::optional<std::string_view> NextPiece();
  std::string Joined();

 private:
  struct Piece;
  std::vector<std::unique_ptr<Piece>> pieces_;
  std::vector<std::jthread> makers_;  // after the pieces they make, so ended first
  std::size_t next_ = 0;
};

// A solid's body as the printer printed it (declared above), which any
// file takes at the first id it gives it.

// The one solid of `shape` printed; null where the shape holds anything
// this printer does not know to write (other than one solid of one shell, a
// degenerate edge or one without its curve, a face or edge neither forward
// nor reversed, an offset or Bezier geometry, a periodic B-spline, a
// mirroring placement): the translator writes those.
std::shared_ptr<const PrintedBody> PrintBody(const TopoDS_Shape& shape);
// The faces of one solid of one shell, placed and turned as the shell holds
// them, in its order, each read where its owner keeps it: a ring's
// thousands of faces walked or copied into a list cost milliseconds.
class ShellFaces {
 public:
  ShellFaces(std::size_t count, std::function<const TopoDS_Face&(std::size_t)> at)
      : count_(count), at_(std::move(at)) {}
  // Reads the list, which outlives it.
  explicit ShellFaces(const std::vector<TopoDS_Face>& faces)
      : ShellFaces(faces.size(), [&faces](std::size_t i) -> const TopoDS_Face& { return faces[i]; }) {}
  std::size_t size() const { return count_; }
  const TopoDS_Face& operator[](std::size_t i) const { return at_(i); }

 private:
  std::size_t count_;
  std::function<const TopoDS_Face&(std::size_t)> at_;
};

// The same, of the one solid of one shell whose faces those are: the
// caller that holds them spares the printer the walk over the shell.
std::shared_ptr<const PrintedBody> PrintBody(const ShellFaces& faces);
// The same printed in up to `runs` runs of faces side by side, put together
// as the one print: the same text whatever the runs. Null, where PrintBody
// would print it in one run, if the runs do not fit together.
std::shared_ptr<const PrintedBody> PrintBody(const TopoDS_Shape& shape, std::size_t runs);

// The whole text of an AP214 file holding `body` as a part named
// `productName`, stamped with `timeStamp`, in millimetres. None where a
// name is not plain printable ASCII.
std::optional<StepText> PartStepText(std::shared_ptr<const PrintedBody> body, const std::string& productName,
                                     const std::string& timeStamp);

// PartStepText of the body PrintBody prints of `shape`, joined; none where
// either gives none.
std::optional<std::string> DirectStepText(const TopoDS_Shape& shape, const std::string& productName,
                                          const std::string& timeStamp);

// A part of an assembly: its solid where the part has it, and its name;
// the solid's body as PrintBody printed it, where it was printed before.
struct StepPart {
  TopoDS_Shape solid;
  std::string name;
  std::shared_ptr<const PrintedBody> body = nullptr;
};

// One use of a part in an assembly: which of the parts, and where the
// placement puts it.
struct StepOccurrence {
  std::size_t part = 0;
  gp_Trsf placement;
};

// The whole text of an AP214 file holding the assembly `assemblyName`:
// each part a product of its own, written once, with its solid as
// PartStepText writes one, and placed once for each occurrence. None
// where PartStepText would write none of a part, the names included, or
// a placement mirrors.
std::optional<StepText> AssemblyStepText(const std::vector<StepPart>& parts,
                                         const std::vector<StepOccurrence>& occurrences,
                                         const std::string& assemblyName, const std::string& timeStamp);

// AssemblyStepText joined.
std::optional<std::string> DirectAssemblyStepText(const std::vector<StepPart>& parts,
                                                  const std::vector<StepOccurrence>& occurrences,
                                                  const std::string& assemblyName, const std::string& timeStamp);

}  // namespace rovindel::cad
