// The part's body as an exact solid, evaluated from the feature tree: checks
// and planar sections of it, a triangulated mesh for drawing, and STEP and STL
// files. Evaluation is lazy and cached per feature, so a query after a change
// of one dimension or suppression redoes only the features from there on.
// Lengths are metres, as everywhere in the CAD layer. A feature that cannot be
// evaluated (open or self-intersecting profile, empty result) fails the call
// that makes it, and any later query, with error 5 naming the feature.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "platform/cad/geometry.h"
#include "support/atomic_file.h"

namespace rovindel::cad {

class Document;
class Feature;

// The largest extent of a part, in metres. The kernel joins edges within
// 1e-7 m; past some metres that tolerance stops resolving the finer teeth
// against the whole, and the booleans grow slow and unreliable.
inline constexpr double kLargestPartExtent = 10.0;

struct SolidCheck {
  int solids = 0;       // solids in the body; one for a part
  bool valid = false;   // the kernel's checker found no fault
  bool closed = false;  // every shell of the body is closed
  double volume = 0;    // cubic metres
  Vec3 boxMin, boxMax;  // the bounding box
};

// Evaluates the body up to and including `feature`, so that a feature that
// cannot be evaluated fails as it is made. A fault of an earlier feature is
// not this one's: it is left for the queries of the body to report.
void EvaluateFeature(const Document& document, const Feature& feature);

// Whether a whole circular pattern of one cut is evaluated by cutting every
// copy from the body in one boolean rather than the quick ways (the notched
// outline, the sector turned into every place), and a worm's thread by the
// boolean of its blank rather than the split of the blank's faces: tests
// measure the quick ways against it. Changing it forgets the evaluated body.
void CutEveryCopy(const Document& document, bool on);

// Whether each feature after a circular pattern (a hub, a set screw's hole,
// a bore and its keyway) is evaluated by the kernel's boolean of the whole
// solid rather than the quick ways that keep to where the teeth are not
// (the core of a section, what is attached beyond its ends, the faces of a
// ring near its axis): tests measure the quick ways against it. Changing it
// forgets the evaluated body.
void BooleanAfterPattern(const Document& document, bool on);

// Evaluates the body as far as needed; whether the features made one.
bool HasSolid(const Document& document);
// What the finished body is: its solids, the kernel's validity check and
// closed shells, without measuring it (the fields of SolidCheck up to
// `closed`; the rest are left 0).
SolidCheck ValidateSolid(const Document& document);
// The checks the tests run: the kernel's validity check, closed shells,
// volume and bounding box.
SolidCheck CheckSolid(const Document& document);

// Whether each point (metres) lies in the body or on its faces; all false
// where there is no body.
std::vector<bool> InsideBody(const Document& document, const std::vector<Vec3>& points);

// One closed loop of a planar section, as points along it (model
// coordinates), with its nearest and farthest distance from the axis given to
// the section; those are exact, not taken from the points.
struct SectionLoop {
  std::vector<Vec3> points;
  double minRadius = 0;
  double maxRadius = 0;
};

struct PlanarSection {
  double area = 0;  // square metres, holes taken away
  std::vector<SectionLoop> loops;
};

PlanarSection SectionOfSolid(const Document& document, const Frame& plane, const Line3& axis);

// The body as triangles for drawing: each triangle turns counter-clockwise
// seen from outside and names the feature whose face it lies on (its id, 0
// where no feature can be named); the edges of the faces as polylines.
struct SolidMesh {
  std::vector<Vec3> vertices;
  std::vector<std::array<int, 3>> triangles;
  std::vector<int> triangleFeature;
  std::vector<std::vector<Vec3>> edges;
};

// The chordal deflection for files and pictures: 0.1 % of the body's size
// (from its box, without checking the solid), at most a twentieth of its
// smallest round's radius and a tenth of its smallest feature (the span
// between an edge's ends that a tenth of the edges are shorter than,
// leaving out slivers under a ten-thousandth of the size), never finer than
// a micrometre. At a tenth, a gear's chords already lie within a fortieth
// of its tooth thickness; finer would only make the files larger.
inline constexpr double kFinestDeflection = 1e-6;
inline constexpr double kSizeDeflection = 0.001;
inline constexpr double kRoundDeflection = 0.05;
inline constexpr double kFeatureDeflection = 0.1;
inline constexpr double kSliverShare = 1e-4;
inline constexpr double kFeatureShare = 0.1;
double MeshDeflection(const Document& document);
SolidMesh MeshSolid(const Document& document, double deflection);
// How far the body's triangles at `deflection` stray from its exact faces
// (metres): the largest distance of a triangle's middle, or of a middle of
// its sides, from the surface of the face it was made of.
double MeshDeviation(const Document& document, double deflection);

// The mesh as a binary STL file's bytes (millimetres).
std::string BinaryStl(const SolidMesh& mesh, const std::string& title);

// The part's solid as a STEP file (AP214, millimetres) with the product
// name given, and as a binary STL file; each written whole or not at all.
void SaveStep(const Document& document, const std::filesystem::path& path, const std::string& productName,
              const FileSystemCalls& calls = RealFileSystem());
void SaveStl(const Document& document, const std::filesystem::path& path);

// Starts printing the part's body for its STEP files on a thread of its
// own, so the caller may go on with other work: SaveStep and
// SaveAssemblyStep of that body take the print, waiting for it if it is not
// done, and print it themselves only if it failed. The print is of the body
// as it stands now; a change of the part's features makes a new body, which
// is printed anew. The part may be read while it prints, and neither
// changed nor meshed until the future is ready: a new body and a mesh write
// onto edges and faces the printed body may share. A body that does not
// hold a solid is not printed (no future).
std::future<void> PrintStepAhead(const Document& document);

// A part placed in an assembly: its document, the name its product takes,
// and the frame its origin and axes are put onto (metres).
struct PlacedPart {
  const Document* part = nullptr;
  std::string name;
  Frame placement;
};

// An assembly as one STEP file (AP214, millimetres): the product
// `assemblyName` with each component's part placed in it; a part given more
// than once is written once and placed as often. Written whole or not at
// all; a part without a body fails it.
void SaveAssemblyStep(const std::vector<PlacedPart>& components, const std::filesystem::path& path,
                      const std::string& assemblyName);

// SaveStep and SaveAssemblyStep in two steps: what asks the documents is
// done now, on the caller's thread (a part's solid and its body printed, or
// translated where the printer does not write it; an assembly's parts'
// solids), and the call returned does the rest and writes the file,
// failing as the save would (an assembly's writer takes its parts' prints,
// waiting for those begun ahead, and prints or translates what is left).
// That call touches no document, so another thread may make it while the
// documents are read or changed; only not while the parts are meshed, which
// writes onto the faces an assembly's writer may read.
std::function<void()> StepFileWriter(const Document& document, const std::filesystem::path& path,
                                     const std::string& productName, const FileSystemCalls& calls = RealFileSystem());
std::function<void()> AssemblyStepFileWriter(const std::vector<PlacedPart>& components,
                                             const std::filesystem::path& path, const std::string& assemblyName);

}  // namespace rovindel::cad
