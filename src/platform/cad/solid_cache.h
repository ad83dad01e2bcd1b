// Inside the CAD layer only: the kernel's shapes of the evaluated body, stage
// by stage. Shapes are in millimetres, the kernel's own unit, which its
// tolerances are made for; the layer's metres are converted at the border.
#pragma once

#include <Bnd_Box.hxx>
#include <TopTools_DataMapOfShapeInteger.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax3.hxx>
#include <gp_Trsf.hxx>

#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/cad/solid.h"

class BRepAlgoAPI_Common;

namespace rovindel::cad {

class Document;
class PrintedBody;

inline constexpr double kMillimetresPerMetre = 1000.0;

// The id of the feature that made each face of a body, or each edge of its
// section. Carried through every operation by the kernel's history, so the
// 3-D view can show which feature made a face.
using ShapeTags = TopTools_DataMapOfShapeInteger;

// A body's tags, shared by the stages that copy the body until one of them
// changes them: each stage starts as a copy of the one before, and a ring's
// thousands of faces hashed into a map for a stage that only reads them (a
// sketch, say), or changes a few hundred of them (a keyway), cost
// milliseconds the build waits for. A change to a map another stage shares
// is kept aside, in order, and read through; the whole map is made only when
// something asks for it whole (to iterate it or fill it): the shared map
// copied and changed by the same steps, as the stage's own copy was. (The
// order a map iterates in follows where the kernel put its shapes, which no
// reader may count on: it differs from one run to the next.)
class SharedTags {
 public:
  SharedTags() : map_(std::make_shared<ShapeTags>()) {}
  SharedTags& operator=(const ShapeTags& tags) {
    Own() = tags;
    return *this;
  }

  operator const ShapeTags&() const { return Map(); }  // NOLINT(google-explicit-constructor)
  const ShapeTags& Map() const;
  const int* Seek(const TopoDS_Shape& shape) const {
    if (!changes_) return map_->Seek(shape);
    if (const int* tag = changes_->bound.Seek(shape)) return tag;
    return changes_->unbound.Contains(shape) ? nullptr : map_->Seek(shape);
  }
  bool IsBound(const TopoDS_Shape& shape) const { return Seek(shape) != nullptr; }
  int Extent() const { return changes_ ? changes_->extent : map_->Extent(); }
  bool IsEmpty() const { return Extent() == 0; }

  // The whole map, the body's own, to change in place.
  ShapeTags& Own();
  bool Bind(const TopoDS_Shape& shape, int tag);
  bool UnBind(const TopoDS_Shape& shape);
  void Clear() { Own().Clear(); }
  void Exchange(ShapeTags& other) { Own().Exchange(other); }

 private:
  // The changes made to `map_` since it was shared, in the order made.
  struct Changes {
    std::vector<std::pair<TopoDS_Shape, std::optional<int>>> steps;
    ShapeTags bound;                // each shape the steps bind, with its last tag
    TopTools_MapOfShape unbound;    // each shape they unbind and do not bind again
    int extent = 0;
    std::mutex whole;               // guards `made`
    std::shared_ptr<ShapeTags> made;
  };

  bool Shared() const { return map_.use_count() > 1; }
  bool SetAside() const;
  std::shared_ptr<ShapeTags> Whole() const;
  Changes& ChangesOfShared();

  std::shared_ptr<ShapeTags> map_;
  std::shared_ptr<Changes> changes_;
};

inline std::shared_ptr<ShapeTags> SharedTags::Whole() const {
  std::lock_guard<std::mutex> lock(changes_->whole);
  if (!changes_->made) {
    auto made = std::make_shared<ShapeTags>(*map_);
    for (const auto& [shape, tag] : changes_->steps) {
      if (tag)
        made->Bind(shape, *tag);
      else
        made->UnBind(shape);
    }
    changes_->made = std::move(made);
  }
  return changes_->made;
}

inline const ShapeTags& SharedTags::Map() const { return changes_ ? *Whole() : *map_; }

inline ShapeTags& SharedTags::Own() {
  if (changes_) {
    std::shared_ptr<ShapeTags> whole = Whole();
    const bool alone = changes_.use_count() == 1;
    changes_.reset();
    map_ = alone ? std::move(whole) : std::make_shared<ShapeTags>(*whole);
  } else if (Shared()) {
    map_ = std::make_shared<ShapeTags>(*map_);
  }
  return *map_;
}

// Whether a change is kept aside rather than made to a map of the body's
// own: while the map is shared and the changes are few. Once the whole map
// has been made (something holds it) or others share the changes, it is
// changed in place.
inline bool SharedTags::SetAside() const {
  if (!changes_) return Shared();
  return changes_.use_count() == 1 && !changes_->made &&
         changes_->steps.size() < 64 + static_cast<std::size_t>(map_->Extent()) / 4;
}

inline SharedTags::Changes& SharedTags::ChangesOfShared() {
  if (!changes_) {
    changes_ = std::make_shared<Changes>();
    changes_->extent = map_->Extent();
  }
  return *changes_;
}

inline bool SharedTags::Bind(const TopoDS_Shape& shape, int tag) {
  if (!SetAside()) return Own().Bind(shape, tag);
  const bool fresh = !IsBound(shape);
  Changes& c = ChangesOfShared();
  c.steps.emplace_back(shape, tag);
  c.bound.Bind(shape, tag);
  c.unbound.Remove(shape);
  if (fresh) ++c.extent;
  return fresh;
}

inline bool SharedTags::UnBind(const TopoDS_Shape& shape) {
  if (!SetAside()) return Own().UnBind(shape);
  if (!IsBound(shape)) return false;
  Changes& c = ChangesOfShared();
  c.steps.emplace_back(shape, std::nullopt);
  c.bound.UnBind(shape);
  c.unbound.Add(shape);
  --c.extent;
  return true;
}

// A helix as a sweep follows it: about `frame`'s axis, from its origin, rising
// `height` over `turns` turns on `radius`, starting at `startAngle` from the
// frame's x direction.
struct HelixTwist {
  gp_Ax3 frame;
  double radius = 0;
  double height = 0;
  double turns = 0;
  double startAngle = 0;
  bool clockwise = false;
};

// An outline made of one notch turned into each place round a circle about
// `axis`: the edges of the places whose shapes every other repeats under a
// turn (the first, second and last, each notch with the arc on to the next,
// and the arc on to the last), in `outline`, the section's wire they belong
// to, and the radius of a circle through the material clear of every notch.
// Holes cut within that circle since (a bore, its keyway) leave the outline
// as it was.
struct NotchPlaces {
  TopoDS_Shape outline;
  TopTools_ListOfShape edges;
  gp_Ax1 axis;
  double clear = 0;
  // The notches cut outward from their circle (an internal gear's), the
  // material and the circle of radius `clear` lying beyond them.
  bool outward = false;
  // The outline place by place in its wire's order, the seed's first: how
  // many turns of `step` about `axis` take the seed's notch onto the
  // place's, the place's notch's edges in the wire's order, and the arc on
  // to the next place.
  struct Place {
    int steps = 0;
    std::vector<TopoDS_Edge> notch;
    TopoDS_Edge arc;
  };
  std::vector<Place> round;
  double step = 0;
};

// The core of a twisted section: a face within a circle of `radius` about
// `axis`, clear of the outline, holding the holes cut through the whole
// length since the twist (a bore, its keyway) and any the section had. They
// run straight along the axis, not round it, so the core is swept straight
// and the section's faces hold the outline alone.
struct StraightCore {
  TopoDS_Shape face;
  gp_Ax1 axis;
  double radius = 0;
  ShapeTags edgeFeatures;  // every edge of `face`
};

// The part of a section's body within a circle of `radius` about `axis`
// (through the section's lower end), clear of the outline, as a solid of
// its own: that circle's prism with the section's holes, what is attached
// beyond the ends, and what the features since took from it or added (a
// counterbore, a bushing's tapered bore and its tapped holes). Its faces'
// features are kept, its circle's faces `kCoreCircle`'s.
struct SectionCore {
  TopoDS_Shape solid;
  ShapeTags faceFeatures;
  gp_Ax1 axis;
  double radius = 0;
};

// A body that is still one planar section (faces in `plane`) swept from `lo`
// to `hi` along the plane's normal, straight or twisted along a helix. Cuts
// and patterns that go through the whole body change the section in the
// plane, which is far cheaper than cutting the solid.
struct SectionBody {
  gp_Ax3 plane;
  TopoDS_Shape faces;
  double lo = 0;
  double hi = 0;
  std::optional<HelixTwist> twist;
  ShapeTags edgeFeatures;  // every edge of `faces`
  int baseFeature = 0;     // the feature whose faces the section's ends are
  // The outline's box, its middle and how near the outline comes to that
  // middle, once measured on `middleOf`, the outline they belong to: the
  // hub, its cuts and the join each ask them of the same toothed outline,
  // whose thousands of edges are sampled for them.
  TopoDS_Shape middleOf;
  Bnd_Box outlineBox;
  gp_Pnt outlineMiddle;
  double outlineReach = 0;
  std::optional<NotchPlaces> notchPlaces;
  std::optional<StraightCore> straightCore;
  // Once a feature that neither goes through the whole length nor lies
  // beyond the ends has changed the part within the outline: that part,
  // which the section's faces, its outline alone, no longer hold, nor does
  // anything attached.
  std::optional<SectionCore> core;
};

// A solid made of one sector turned into every place about an axis: the
// sector's faces, the turns of the other places and the solid they made, so
// that a section across the axis meets one sector's faces, not every copy's.
struct RepeatedSector {
  TopoDS_Shape faces;
  gp_Ax1 axis;
  std::vector<gp_Trsf> turns;
  TopoDS_Shape solid;
};

// A ring's core less a cut's tools, or with a join's, made from the
// intersections that found what they take from it (`taken`, their common)
// the first time a later cut asks for it: a part cut near its axis once
// never makes it.
class CoreLeft {
 public:
  CoreLeft(std::shared_ptr<BRepAlgoAPI_Common> taken, bool cut) : taken_(std::move(taken)), cut_(cut) {}
  // Null where the kernel does not make it.
  const TopoDS_Shape& Shape();

 private:
  std::shared_ptr<BRepAlgoAPI_Common> taken_;
  bool cut_;
  std::once_flag made_;
  TopoDS_Shape shape_;
};

// The core a ring's first cut near its axis takes from, begun on a thread
// of its own while the pattern making the ring is made: it depends on the
// profile alone, and is made from a copy of it, so it touches no shape of
// the ring.
class CoreAhead {
 public:
  // Begins making one with `make`, unless one is being made.
  void Begin(std::function<TopoDS_Shape()> make);
  // The one begun, or one made now with `make`: each is taken once, as the
  // cut's booleans may widen the tolerances of what they are given, and a
  // cut made again must start from a core as new as the first did. Null
  // where the kernel made no one solid of it; throws what making it threw.
  TopoDS_Shape Take(const std::function<TopoDS_Shape()>& make);

 private:
  std::mutex mutex_;
  std::optional<std::future<TopoDS_Shape>> begun_;
};

// A solid whose places about an axis were joined edge to edge, kept while
// it is the body's solid, as cuts near the axis change it.
struct RingOfPlaces {
  TopoDS_Shape solid;
  // The faces of the first place, those of the last that touch the first,
  // and every face a cut made since. Each place holds the first's faces,
  // edges and corners turned, each as it lies to the others (the first's
  // edges on the second are the second's own); the last is a place like
  // any between, holding the corners on the axis turned, as they do, but
  // for its edges on the first, which carry curves of their own. So these
  // are every kind of face, edge and corner the solid has.
  TopoDS_Shape checked;
  gp_Ax1 axis;
  // The body the places were cut from: the solid is the same nearer the
  // axis than `clear`.
  TopoDS_Shape core;
  double clear = 0;
  // Once a cut has been made, in place of `core`: the part of that body
  // within `clear`, less what was cut from the ring since.
  std::shared_ptr<CoreLeft> left;
  // The face a whole turn about `axis` made that body of, while nothing has
  // been cut from the ring: the first cut turns the part of it within
  // `clear` into the core it takes from, as a flange's cones far out cost
  // the tools' intersections with the whole body more than the cut.
  TopoDS_Shape turned;
  // What the first cut makes of `turned`, begun with the ring.
  std::shared_ptr<CoreAhead> coreAhead = std::make_shared<CoreAhead>();
  // Each face of the solid as its shell holds it, with a box round it, so
  // that a cut finds the few faces it may meet without measuring thousands.
  // A cut takes them from `first` on, then from the start up to it: a cut
  // puts the pieces it makes after the faces it keeps, in the list and in
  // its shell, and the next cut keeps the faces with those pieces leading
  // (putting them first in the list moved every face).
  std::vector<std::pair<TopoDS_Shape, Bnd_Box>> faces;
  std::size_t first = 0;
};

// The shapes of a solid that every other shape of it repeats under a turn or
// a shift, with the solid they belong to: checking them and its shells whole
// checks the solid.
struct DistinctShapes {
  TopoDS_Shape solid;
  TopoDS_Shape shapes;
};

struct PendingCut;

struct Body {
  std::optional<SectionBody> section;
  // Kept while `solid` is still the prism of a notched section.
  std::optional<DistinctShapes> distinct;
  // Kept while `solid` is still the one the sector made.
  std::optional<RepeatedSector> repeated;
  // Shared by the stages that follow, as they copy the body.
  std::shared_ptr<const RingOfPlaces> ring;
  // Solids joined to a section body beyond its ends (a hub on a gear's face)
  // and cut there on their own: they never reach the section's length, so
  // the section goes on taking the cuts through the part, and the two are
  // joined once, when the solid is asked for. A ring of places keeps a hub
  // so too, the solid left null until then.
  TopoDS_Shape attached;
  SharedTags attachedFeatures;  // every face of `attached`
  // Cuts of what is attached not made yet (a set screw's hole in a hub),
  // made when its shape is asked for: a cut through the whole part made
  // first (a bore and its keyway) meets the plain faces of the hub, not the
  // curves the hole left in them, at a fraction of the cost, and leaves the
  // same solid, as cuts may be made in any order.
  struct AttachedCut {
    TopTools_ListOfShape tools;
    int featureId = 0;
    std::string featureName;
  };
  std::vector<AttachedCut> attachedCuts;
  TopoDS_Shape solid;  // the body when there is no section; else the section's solid once made
  SharedTags faceFeatures;  // every face of `solid`
  // The feature being evaluated comes after a circular pattern (the part's
  // mounting), and is evaluated by the kernel's boolean of the whole solid,
  // as such features are for tests (BooleanAfterPattern).
  bool afterPattern = false;
  bool plainly = false;
  // A cut not made yet: the body is what it leaves of the body before it,
  // and the other members are empty until it is made.
  std::shared_ptr<PendingCut> pending;

  bool Empty() const { return !section && solid.IsNull() && !pending && attached.IsNull(); }
};

// A cut of a solid of revolution made only when something asks for the body
// it leaves: a whole circular pattern of it needs only the body before it
// and its tool, and cutting the whole body costs more than the pattern. The
// stages that copy the body share it, so it is made once.
struct PendingCut {
  Body before;
  TopoDS_Shape tool;
  int featureId = 0;
  std::string featureName;  // the feature's name, for a cut that fails
  // A quicker way to make the cut than the boolean, where the cut has one:
  // it leaves the body as it was and says false where it cannot.
  std::function<bool(Body&)> quick;
  std::optional<Body> made;
};

// A shape made the first time something asks for it, once for every copy
// of what holds it.
class LaterShape {
 public:
  explicit LaterShape(std::function<TopoDS_Shape()> make) : make_(std::move(make)) {}
  const TopoDS_Shape& Get() {
    std::call_once(made_, [this] { shape_ = make_(); });
    return shape_;
  }

 private:
  std::function<TopoDS_Shape()> make_;
  std::once_flag made_;
  TopoDS_Shape shape_;
};

// What a body feature added or took away, for the patterns that copy it.
struct FeatureTool {
  FeatureTool(bool cutting, TopoDS_Shape solid, TopoDS_Shape section, bool twisting,
              std::shared_ptr<LaterShape> makeLater = nullptr)
      : cut(cutting), made(std::move(solid)), sectionFaces(std::move(section)), twisted(twisting),
        later(std::move(makeLater)) {}

  bool cut = false;
  TopoDS_Shape made;          // its solid, where it was made with the feature
  TopoDS_Shape sectionFaces;  // the same in the body's section plane, when it went through the section
  bool twisted = false;
  // Where it went through the section, its solid is made only when a
  // pattern asks for it.
  std::shared_ptr<LaterShape> later;

  const TopoDS_Shape& Solid() const { return later ? later->Get() : made; }
};

struct Stage {
  std::size_t key = 0;  // the features' fingerprint up to and including this one
  int featureId = 0;
  bool afterPattern = false;  // a circular pattern came before this feature
  Body body;
  std::optional<FeatureTool> tool;
  // A revolution that went all the way round: the faces it turned and the
  // axis it turned them about, which make any sector of its tool.
  TopoDS_Shape turnedFaces;
  gp_Ax1 turnedAbout;
};

// What was asked of the finished body (its check, its meshes), kept for as
// long as the features that made it stand: the view, the files and the
// measurements ask one part the same questions many times, and each answer
// costs as much as building the part.
struct BodyOutputs {
  std::size_t stageCount = 0;
  std::size_t key = 0;  // the last stage's fingerprint
  std::optional<SolidCheck> validity;  // what ValidateSolid found
  std::optional<SolidCheck> check;
  std::vector<std::pair<double, SolidMesh>> meshes;  // by deflection
  // The body as the STEP printer printed it (null: it could not), kept in
  // a box that copies of these outputs share: a worm set's members are read
  // into their assembly as copies of the bodies Create made, and each is
  // printed for its own file and again in the assembly's.
  // Several threads may save one part at once: the first prints it, and
  // the others wait for that print rather than each writing the box.
  struct Printed {
    std::once_flag once;
    std::shared_ptr<const PrintedBody> body;
  };
  std::shared_ptr<Printed> printed = std::make_shared<Printed>();
};

class SolidCache {
 public:
  std::vector<Stage> stages;
  BodyOutputs outputs;
  bool cutEveryCopy = false;         // CutEveryCopy
  bool booleanAfterPattern = false;  // BooleanAfterPattern
};

// The document's body after its last feature, evaluated as far as needed,
// with its solid made; null when no feature made a body.
const Body* EvaluatedBody(const Document& document);
// The outputs kept for the body EvaluatedBody gave last, emptied when the
// features have changed since they were kept.
BodyOutputs& OutputsOfEvaluatedBody(const Document& document);
// Its solid; a null shape when no feature made a body.
TopoDS_Shape EvaluatedSolid(const Document& document);

}  // namespace rovindel::cad
