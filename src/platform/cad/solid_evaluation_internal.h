// What the files of the solid's evaluation share: the feature tree's
// evaluator, the profiles it builds, the booleans and tags of the body, and
// the joining of a section through its core. Private to the evaluation.
#pragma once

#include <BOPAlgo_Builder.hxx>
#include <Bnd_Box.hxx>
#include <IntTools_Context.hxx>
#include <TopAbs_State.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <BRepBuilderAPI_MakeShape.hxx>
#include <BRepBuilderAPI_ModifyShape.hxx>
#include <BRepOffsetAPI_MakePipeShell.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS_Compound.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/cad/feature.h"
#include "platform/cad/sketch.h"
#include "platform/cad/screw_sweep.h"
#include "platform/cad/sector_ring.h"
#include "platform/cad/solid_cache.h"

namespace rovindel::cad::evaluation {

inline constexpr double kMm = kMillimetresPerMetre;
// Lengths along the body that must agree for the section to be kept (mm).
inline constexpr double kExtentTolerance = 1e-6;
// What the core's circle is tagged with while it is there.
inline constexpr int kCoreCircle = -1;

[[noreturn]] void FailFeature(const std::string& feature, const std::string& why);
[[noreturn]] void FailFeature(const Feature& feature, const std::string& why);

inline gp_Pnt ToPoint(const Vec3& v) { return {v.x * kMm, v.y * kMm, v.z * kMm}; }
inline gp_Dir ToDir(const Vec3& v) { return {v.x, v.y, v.z}; }

// ---- Profiles ----

struct OpenEdge {
  TopoDS_Edge edge;
  Point2 a, b;
  std::vector<Point2> samples;
};

struct Loop {
  TopoDS_Wire wire;
  std::vector<Point2> polygon;
  double area = 0;
};

// Builds the sketch's model geometry in millimetres, optionally moved along
// its normal onto a parallel plane.
class ProfileBuilder {
 public:
  // `revolvedAbout`, for a profile to be revolved: the axis its arcs turn
  // about, so that each arc's circle is set to start square to it, as the
  // kernel wants to make a torus of it rather than a general surface.
  ProfileBuilder(const Feature& owner, const Sketch& sketch, const gp_Ax3* onto,
                 std::optional<gp_Dir> revolvedAbout = std::nullopt);

  TopoDS_Shape Faces();
  std::vector<TopoDS_Wire> Wires();

 private:
  gp_Pnt At(Point2 p) const { return ToPoint(frame_.ToModel(p.x, p.y)).Translated(shift_); }

  void Add(const SketchSegment& s);
  void Chain();

  const Feature& owner_;
  Frame frame_;
  std::optional<gp_Dir> revolvedAbout_;
  gp_Vec shift_{0, 0, 0};
  gp_Ax3 plane_;
  std::vector<OpenEdge> open_;
  std::vector<Loop> loops_;
};

const Sketch& ProfileSketch(const Feature& f);

// ---- Which feature made each face ----

ShapeTags TagAll(const TopoDS_Shape& shape, TopAbs_ShapeEnum kind, int feature);
ShapeTags Carried(BRepBuilderAPI_MakeShape& op, const ShapeTags& before, bool generated, TopAbs_ShapeEnum kind,
                  int fresh);

// Where an operation keeps the features of its result's faces, or of a
// section's edges, and whose the sub-shapes it makes anew are.
struct Tagging {
  ShapeTags& tags;
  TopAbs_ShapeEnum kind;
  int fresh;
};

// ---- Shapes ----

TopoDS_Shape Moved(const TopoDS_Shape& shape, const gp_Trsf& t);
TopoDS_Shape Translated(const TopoDS_Shape& shape, const gp_Vec& v);
TopoDS_Shape Prism(const TopoDS_Shape& faces, const gp_Dir& normal, double lo, double hi);
TopoDS_Shape Boolean(const std::string& feature, bool cut, const TopoDS_Shape& body, const TopTools_ListOfShape& tools,
                     std::optional<Tagging> tagging = std::nullopt);
TopoDS_Shape Boolean(const Feature& f, bool cut, const TopoDS_Shape& body, const TopTools_ListOfShape& tools,
                     std::optional<Tagging> tagging = std::nullopt);
// Leaves the body's cut by the tool to be made when something asks for the
// body it leaves, by `quick` where that can make it.
void Defer(const Feature& f, Body& body, const TopoDS_Shape& tool, std::function<bool(Body&)> quick = {});
// Makes the body's pending cut, if it has one, once for every stage that
// shares it.
void Settle(Body& body);
bool HasKind(const TopoDS_Shape& shape, TopAbs_ShapeEnum kind);
TopoDS_Shape Outward(const TopoDS_Shape& solid);
// Where along its normal the section's solid starts: its lower end, or
// the helix's start where it is twisted.
double SweepStart(const SectionBody& s);
// Each closed wire swept along the helix's axis, turning with the helix; the
// largest wire's solid less the others'. The faces swept from an edge of
// `edges` take its feature; the ends and any others are `ends`'s.
TopoDS_Shape TwistedSweep(const std::string& feature, const std::vector<TopoDS_Wire>& wires, const HelixTwist& h,
                          const ShapeTags& edges, int ends, ShapeTags& faces);
// `distinct`, when given, takes the shapes of a notched section's prism that
// every other repeats (null where there are none).
TopoDS_Shape SectionSolid(const Feature& f, const SectionBody& s, ShapeTags& faceFeatures,
                          TopoDS_Shape* distinct = nullptr);
// Whether the section is one face whose outline is still the notched one
// its notch places were found in, whatever holes were cut within it since.
bool HoldsNotchedOutline(const SectionBody& s);
// `ends`: the prism's end faces as the solid holds them, where it holds
// others than the prism's own.
TopoDS_Shape NotchedPrismPlaces(const NotchPlaces& places, const BRepBuilderAPI_ModifyShape& move,
                                BRepPrimAPI_MakePrism& prism,
                                const std::optional<std::array<TopoDS_Face, 2>>& ends = std::nullopt);
// A stand-in for each part of an end face of a notched outline's solid
// that is not the same in every place, added to `distinct`: the run of the
// outline along the places every other repeats, `run`, closed on its own,
// and its other wires with a circle through the material, clear of the
// notches. `outline` is the outline's wire as the face holds it. False
// where the run is not one stretch of the outline or a wire reaches that
// circle.
bool AddEndPlaces(const NotchPlaces& places, const TopoDS_Face& end, const TopTools_MapOfShape& run,
                  const TopoDS_Shape& outline, TopoDS_Compound& distinct);

// The helix a twisted section is swept along and the straight spine along
// its axis, made once for the pipes that follow them.
struct HelixPath {
  explicit HelixPath(const HelixTwist& h);
  // A pipe along the spine whose profile turns with the helix.
  std::unique_ptr<BRepOffsetAPI_MakePipeShell> Pipe() const;

  TopoDS_Wire spine, helix;
};

// A twisted section's notched outline swept along its helix, its seed's
// notch and each length of arc between notches swept once and turned into
// every place; each place holds faces of its own, sharing the sides where
// it meets its neighbours. The faces, `faces`'s features, are the ones the
// whole outline's sweep makes, as each face is swept from its edge alone.
struct TwistedOutline {
  TopoDS_Solid solid;
  ShapeTags faces;
  // Its lower and upper end, as made, each holding the outline's edges
  // on it in `outlines`.
  std::array<TopoDS_Face, 2> ends;
  std::array<TopoDS_Wire, 2> outlines;
  // The faces every other repeats turned, the sweeps' own, with a ring's
  // cylinder; and on either end the edges of the places every other
  // repeats.
  TopoDS_Compound sides;
  std::array<TopTools_MapOfShape, 2> runs;
};

// The section swept so from the helix's start: its outline alone, or with
// a ring's outer circle, whose face is the cylinder the helix turns it
// into, unless `alone`. Nothing where the section is not so notched, or
// holds other wires, or the pieces do not close.
std::optional<TwistedOutline> TwistedNotchedOutline(const SectionBody& s, bool alone);

// The shapes of the swept outline that every other repeats under a turn,
// its ends as the solid holds them being `ends`; null where a stand-in for
// an end is not made.
TopoDS_Shape TwistedPlaces(const NotchPlaces& places, const TwistedOutline& swept, const std::array<TopoDS_Face, 2>& ends);

const TopoDS_Shape& SolidOf(const Feature& f, Body& body);
Bnd_Box BoxOf(const Feature& f, Body& body);

// ---- Rings of places ----

// A box round the shape from its geometry, a little larger than it.
Bnd_Box LooseBox(const TopoDS_Shape& shape);

// How near the z axis of a frame a box may come, and how far from it it may
// reach.
struct RadialSpan {
  double nearest = 0, farthest = 0;
};
RadialSpan RadialSpanOf(const Bnd_Box& box, const gp_Ax3& frame);
// How far from the axis a shape's faces reach, at the most.
double ReachOf(const TopoDS_Shape& shape, const gp_Ax1& axis);
// A box round the ring's solid from the boxes it keeps of its faces.
Bnd_Box BoxOfRing(const RingOfPlaces& ring);
// The body, whose solid is its ring's, with the tools added or taken away
// on the few faces near the ring's axis they meet; the faces the tools
// give the body take their features from `toolFeatures` where it holds
// them, else `f`'s. False, the body as it was, where they reach farther or
// the pieces do not make one closed shell.
bool CombineRing(const Feature& f, Body& body, bool cut, const TopTools_ListOfShape& tools,
                 const ShapeTags* toolFeatures = nullptr);

// The faces a change of a ring makes, with a box round each and round them
// all, and the pairing of their edges with those of the faces the ring
// keeps beside them.
struct RingPieces {
  explicit RingPieces(const std::vector<TopoDS_Shape>& made);
  // A face kept shares an edge with a piece only where its box meets that
  // piece's: the pieces of an end face reach out to the teeth, and the box
  // round them all holds a thousand faces.
  void Beside(const TopoDS_Shape& face, const Bnd_Box& faceBox);

  EdgePairing pairing;
  std::vector<Bnd_Box> boxes;
  Bnd_Box box;
};

// The ring joined to what is attached to it, a hub standing on the ring's
// end faces about its axis with its bore where the ring's is, with no
// boolean: the end faces are cut back to the hub's foot circle and the
// hub's faces take the ring's edges round the bore. The ring so joined
// keeps no core, so that a cut made after it is the boolean's. False, the
// body as it was, where the two do not so meet.
bool StitchAttachedToRing(const Feature& f, Body& body);

// Where a face lies against a solid, by a point inside the face; nothing
// where that cannot be told.
std::optional<TopAbs_State> StateOf(const TopoDS_Face& face, const TopoDS_Solid& solid,
                                    const Handle(IntTools_Context)& context);
// The one solid a shape holds; nothing where it holds none or more.
std::optional<TopoDS_Solid> OnlySolid(const TopoDS_Shape& shape);
// The pieces a face was split into, each turned the way the face was.
std::optional<std::vector<TopoDS_Shape>> PiecesOf(const TopoDS_Shape& face, const BOPAlgo_Builder& split,
                                                  const Handle(IntTools_Context)& context);

// ---- Joining through the core ----

// A single planar section face split along a circle about an axis across
// it: inside the circle its holes and `within`, outside only its outline.
struct CoreSplit {
  TopoDS_Face face;
  TopoDS_Wire outer;
  std::vector<TopoDS_Wire> holes;
  gp_Ax1 axis;
  double radius = 0;
};

// The middle of an outline's box, in its plane, and how near the outline
// comes to it: the core's circle is drawn about that middle. `outer` is the
// outline's wire.
struct OutlineMiddle {
  gp_Pnt centre;
  double reach = 0;
  TopoDS_Shape outer;
};

Bnd_Box OutlineBox(SectionBody& s);
std::optional<OutlineMiddle> MiddleOfOutline(SectionBody& s);
std::optional<CoreSplit> SplitAtCore(const TopoDS_Shape& faces, const gp_Dir& n, const TopoDS_Shape& within,
                                     const OutlineMiddle& middle);
TopoDS_Face OnSurfaceOf(const TopoDS_Face& face, const std::vector<TopoDS_Shape>& wires);
TopoDS_Face CoreFace(const CoreSplit& split, TopoDS_Edge& circleEdge);
std::optional<std::vector<TopoDS_Shape>> InnerWiresOfCore(const TopoDS_Face& from, const TopoDS_Face& onto,
                                                          const gp_Ax1& axis, double radius);
// Whether every wire of the face but `outline` is made of circles about the
// axis, which a helix turns into themselves.
bool HolesTurnIntoThemselves(const TopoDS_Face& face, const TopoDS_Shape& outline, const gp_Ax1& axis);
// The section's core as a solid within a circle between `within` (what is
// attached, the tools about to change the core) and the outline, with what
// is attached; the section's straight core where it has one. The face of
// the outline alone, in `rim`. Nothing where the section is not so split.
std::optional<SectionCore> CoreOfSection(const SectionBody& s, const OutlineMiddle& middle, const TopoDS_Shape& within,
                                         const TopoDS_Shape& attached, const ShapeTags& attachedFeatures,
                                         TopoDS_Shape& rim);
// What is attached to a section body (a hub) less a tool swept straight
// along `along` through the section's whole length and through it, clear
// of all but the hub's bore and its two ends (a bore and its keyway), made
// without a boolean; false, what is attached as it was, where the two are
// not so.
bool CutThroughAttached(const Feature& f, Body& body, const gp_Dir& along, const TopoDS_Shape& tool);
// `distinct`, when given, takes the shapes of the joined solid that every
// other repeats, where the section is a notched outline moved by `move`
// (null where it is not).
std::optional<TopoDS_Shape> JoinThroughCore(const Feature& f, const SectionBody& s, const OutlineMiddle& middle,
                                            BRepBuilderAPI_ModifyShape& move, const ShapeTags& edges,
                                            const TopoDS_Shape& attached, const ShapeTags& attachedFeatures,
                                            ShapeTags& faceFeatures, TopoDS_Shape* distinct = nullptr);

// ---- Features ----

struct Interval {
  double lo = 0, hi = 0;
};

std::optional<Interval> InSectionCoordinates(const SectionBody& s, const gp_Ax3& sketchPlane, Interval i);

// Evaluates one feature at a time into its stage's body. Its parts live in
// the files by concern: features (solid_evaluation.cpp), sweeps and lofts,
// booleans, checks, patterns, sector repetition and cuts near a ring's axis.
class Evaluator {
 public:
  Evaluator(std::vector<Stage>& stages, bool cutEveryCopy, bool booleanAfterPattern)
      : stages_(stages), cutEveryCopy_(cutEveryCopy), booleanAfterPattern_(booleanAfterPattern) {}

  void Apply(const Feature& f, Stage& stage);

 private:
  void Extrude(const Feature& f, Stage& stage, bool cut);
  void Revolve(const Feature& f, Stage& stage, bool cut);

  void Loft(const Feature& f, Stage& stage);
  static TopoDS_Shape ConeToTip(const Feature& f, const TopoDS_Wire& profile, const gp_Pnt& tip,
                                const TopoDS_Shape& solid);
  static HelixTwist TwistOf(const Feature& f, const Feature& helix);
  static HelixTwist TrimmedTo(const SectionBody& s, HelixTwist h);
  void GuidedSweep(const Feature& f, Stage& stage);
  void Sweep(const Feature& f, Stage& stage, bool cut);

  static void Combine(const Feature& f, Body& body, bool cut, const TopTools_ListOfShape& tools);
  static void Combine(const Feature& f, Body& body, bool cut, const TopoDS_Shape& tool);
  static void Attach(const Feature& f, Body& body, bool cut, const TopTools_ListOfShape& tools);
  static void CutAttached(const Feature& f, Body& body, const TopTools_ListOfShape& tools);
  static bool CutCore(const Feature& f, SectionBody& s, const TopTools_ListOfShape& tools);
  static bool CombineCore(const Feature& f, Body& body, bool cut, const TopTools_ListOfShape& tools);
  static bool CutStraightCore(const Feature& f, SectionBody& s, const TopTools_ListOfShape& tools,
                              const TopoDS_Shape& attached);
  static void CutSection(const Feature& f, Body& body, const TopTools_ListOfShape& tools);
  static void CutSection(const Feature& f, Body& body, const TopoDS_Shape& tool);

  static bool TurnsIntoItself(const TopoDS_Shape& faces, const HelixTwist& h);
  static bool HelixSpansSection(const SectionBody& s, const HelixTwist& h, const gp_Ax3& profilePlane);
  static bool BeyondEnds(SectionBody& s, const TopTools_ListOfShape& tools);
  static bool RevolvedAbout(const TopoDS_Shape& solid, const gp_Ax1& axis);
  static bool MayWait(const Body& body, const TopTools_ListOfShape& tools);
  static bool KeepsSection(const Feature& f, const SectionBody& s);

  static std::vector<gp_Trsf> Placements(const Feature& f);
  static bool RepeatNotch(const Feature& f, SectionBody& s, int seed);
  void Pattern(const Feature& f, Stage& stage);

  bool RepeatSector(const Feature& f, Body& body, int seed);
  static bool ScrewedCopiesApart(const Feature& sweep, const std::vector<gp_Trsf>& placements);
  bool CutApartCopies(const Feature& f, Body& body, const Feature& seed, const std::vector<gp_Trsf>& placements);
  static std::optional<ScrewSweep> ScrewOf(const Feature& sweep);
  static bool CutRevolvedByScrew(const Feature& f, Body& body, const TopoDS_Shape& tool);
  static bool CombineRingAttached(const Feature& f, Body& body, bool cut, const TopTools_ListOfShape& tools);

  std::vector<Stage>& stages_;
  bool cutEveryCopy_;
  bool booleanAfterPattern_;
};

// Makes the core a ring's first cut near its axis takes from: the part of
// the solid a whole turn of `turned` about `axis` makes within `clear` of
// the axis. Null where the kernel does not make one solid of it.
std::function<TopoDS_Shape()> CoreOf(TopoDS_Shape turned, gp_Ax1 axis, double clear);

}  // namespace rovindel::cad::evaluation
