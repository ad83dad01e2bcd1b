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

using OptionValue = std::variant<bool, int, double, std::string>;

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

  const std::map<std::string, OptionValue>& Options() const { return options_; }
  void SetOption(const std::string& key, OptionValue value) { options_[key] = std::move(value); }
  // The option's value; fails with error 5 when the feature has no such option.
  const OptionValue& Option(const std::string& key) const;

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
  std::vector<FeatureReference> references_;
  std::map<std::string, OptionValue> options_;
  std::vector<std::unique_ptr<Dimension>> dimensions_;
  std::unique_ptr<Sketch> sketch_;
};

// The line an entity stands for as an axis or a direction: a reference axis
// or a sketch line; nothing for anything else.
std::optional<Line3> AxisOfEntity(const Entity* entity);

}  // namespace rovindel::cad
