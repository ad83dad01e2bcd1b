// A feature of the tree: its type, its default or given name, its suppression
// and visibility, the entities it was made from (by role), its options, and
// its numeric parameters as dimensions ("D1@Cut-Extrude1"). Reference planes
// and axes also carry their geometry; sketches and the origin own a Sketch.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/cad/dimension.h"
#include "platform/cad/entity.h"
#include "platform/cad/geometry.h"
#include "platform/cad/sketch.h"

namespace rovindel::cad {

enum class FeatureType {
  Annotations,
  RefPlane,
  RefAxis,
  Origin,
  Sketch,
  Extrusion,
  CutExtrusion,
  Revolution,
  CutRevolution,
  Helix,
  Sweep,
  CutSweep,
  CircularPattern,
  LinearPattern,
  CutLoft,
  Curve,
};

// The type names GetTypeName gives ("RefPlane", "RefAxis", ...); a value
// outside the enumeration is named by its number ("#16").
std::string TypeNameOf(FeatureType type);
// Throws RuntimeError 5 for a type name the layer does not know.
FeatureType FeatureTypeFromName(const std::string& name);

// An option as a document file keeps it.
using OptionValue = std::variant<bool, int, double, std::string>;

// Each type's options. An optional field is kept only where it was given.

// A plane at an angle about an axis has `flip`, one at an offset from a
// plane `sameSide`; the part's own planes have neither.
struct PlaneOptions {
  std::optional<bool> flip;      // the angle turned the other way
  std::optional<bool> sameSide;  // the offset along the base plane's normal
};

struct ExtrusionOptions {
  bool singleDirection = false;
  bool flip = false;
  bool reverseDirection = false;
  int endCondition1 = 0;
  int endCondition2 = 0;
  bool draft1 = false;
  bool draft2 = false;
  bool draftInward1 = false;
  bool draftInward2 = false;
  bool offsetReverse1 = false;
  bool offsetReverse2 = false;
  std::optional<bool> normalCut;  // cuts only
};

struct RevolutionOptions {
  bool reverseDirection = false;
  int revolveType = 0;
};

struct HelixOptions {
  bool variablePitch = false;
  bool clockwise = false;
  bool tapered = false;
  bool outward = false;
  int definedBy = 0;
};

struct SweepOptions {
  std::optional<bool> guided;  // set where curves guide the profile in place of a path
  std::string form;            // which of the calls made it
  std::string flags;           // the flags it was given, comma separated
};

struct LoftOptions {
  bool closed = false;
  bool keepTangency = false;
  bool forceNonRational = false;
  double tessToleranceFactor = 0;
  int startMatchingType = 0;
  int endMatchingType = 0;
};

struct CircularPatternOptions {
  bool flipDirection = false;
  bool geometryPattern = false;
};

struct LinearPatternOptions {
  bool flip1 = false;
  bool flip2 = false;
  bool geometryPattern = false;
};

using FeatureOptions = std::variant<std::monostate, PlaneOptions, ExtrusionOptions, RevolutionOptions, HelixOptions,
                                    SweepOptions, LoftOptions, CircularPatternOptions, LinearPatternOptions>;

struct FeatureReference {
  std::string role;  // "profile", "path", "axis", "seed", "plane", "point", "direction"
  Entity* entity = nullptr;
};

// The helix's definition, read and applied as one.
struct HelixDefinition {
  double revolutions = 0;
  double pitch = 0;
  bool reversed = false;  // the direction flag: clockwise when set
};

class Feature : public Entity {
 public:
  Feature(Document& document, int id, FeatureType type, std::string name);

  EntityKind Kind() const override { return EntityKind::Feature; }
  std::string Name() const override { return name_; }
  // Feature names are unique in the document; an empty or taken name fails
  // with error 5 and changes nothing.
  void SetName(const std::string& name) override;

  FeatureType Type() const { return type_; }
  std::string GetTypeName() const { return TypeNameOf(type_); }
  Feature* GetNextFeature() const;

  bool IsSuppressed() const { return suppressed_; }
  void SetSuppressed(bool suppressed) { suppressed_ = suppressed; }
  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }

  // Solid features take "BODYFEATURE", helices and curves through points
  // "REFERENCECURVES".
  bool IsBodyFeature() const;
  bool IsReferenceCurve() const { return type_ == FeatureType::Helix || type_ == FeatureType::Curve; }

  const std::vector<FeatureReference>& References() const { return references_; }
  void AddReference(std::string role, Entity* entity) { references_.push_back({std::move(role), entity}); }
  Entity* Reference(const std::string& role) const;
  std::vector<Entity*> ReferencesOf(const std::string& role) const;

  // The options of the feature's type; fails with error 5 when its type has
  // options of another kind.
  template <typename Options>
  const Options& OptionsOf() const {
    if (const auto* options = std::get_if<Options>(&options_)) return *options;
    FailOtherOptions();
  }
  template <typename Options>
  Options& OptionsOf() {
    if (auto* options = std::get_if<Options>(&options_)) return *options;
    FailOtherOptions();
  }
  // The options given, by the names a document file keeps them under.
  std::map<std::string, OptionValue> NamedOptions() const;
  // For the file reader: an option by its name; false where the feature's
  // type has no option of that name holding a value of that type.
  bool ReadOption(const std::string& key, const OptionValue& value);

  const std::vector<std::unique_ptr<Dimension>>& Dimensions() const { return dimensions_; }
  Dimension* DimensionByName(const std::string& name) const;
  Dimension* DimensionByRole(const std::string& role) const;
  // The parameter of that role; fails with error 5 when there is none.
  double Parameter(const std::string& role) const;
  Dimension& AddParameter(const std::string& role, DimensionUnit unit, double value);
  Dimension& RestoreParameter(int id, const std::string& name, const std::string& role, DimensionUnit unit,
                              double value);
  // Keeps dependent parameters in step after one of them was set.
  void ParameterChanged(Dimension& changed);

  // Sketches and the origin.
  Sketch* GetSpecificFeature() const { return sketch_.get(); }
  Sketch& MakeSketch(const Frame& frame);

  // Reference planes and axes.
  std::optional<Frame> plane;
  std::optional<Line3> axis;
  // Curves through points: the points it passes through, in order (model
  // coordinates, metres).
  std::vector<Vec3> curvePoints;

  // Helices.
  HelixDefinition GetDefinition() const;
  bool ModifyDefinition(const HelixDefinition& definition);
  // Model points along a helix, from its start.
  std::vector<Vec3> HelixPoints(int perTurn = 36) const;

 private:
  FeatureType type_;
  std::string name_;
  bool suppressed_ = false;
  bool visible_ = true;
  [[noreturn]] void FailOtherOptions() const;

  std::vector<FeatureReference> references_;
  FeatureOptions options_;
  std::vector<std::unique_ptr<Dimension>> dimensions_;
  std::unique_ptr<Sketch> sketch_;
};

// The line an entity stands for as an axis or a direction: a reference axis
// or a sketch line; nothing for anything else.
std::optional<Line3> AxisOfEntity(const Entity* entity);

}  // namespace rovindel::cad
