// Display dimensions. A sketch dimension measures the entities it was added
// to, so its SystemValue is the geometry's own value, and setting it moves the
// geometry where the kind allows. A feature's numeric parameters (depths,
// counts, spacings, pitches) are dimensions of the feature that hold the value.
// Values are in metres and radians, counts plain.
#pragma once

#include <string>
#include <vector>

#include "platform/cad/entity.h"
#include "platform/cad/geometry.h"

namespace rovindel::cad {

class Dimension;
class Feature;
class Sketch;

enum class DimensionKind { Linear, Diameter, Radial, Horizontal, Vertical, Angular, Parameter };
enum class DimensionUnit { Length, Angle, Count, Number };

const char* DimensionKindName(DimensionKind kind);
DimensionKind DimensionKindFromName(const std::string& name);

// The annotation a display dimension carries on the drawing; naming it names
// the dimension.
class Annotation {
 public:
  explicit Annotation(Dimension& dimension) : dimension_(dimension) {}
  std::string GetName() const;
  bool SetName(const std::string& name);

 private:
  Dimension& dimension_;
};

class Dimension : public Entity {
 public:
  // A sketch dimension measuring `references`.
  Dimension(Sketch& sketch, int id, std::string name, DimensionKind kind, std::vector<Entity*> references,
            const Vec3& textPosition);
  // A feature parameter holding `value`; `role` says what it is ("Depth").
  Dimension(Feature& feature, int id, std::string name, std::string role, DimensionUnit unit, double value);

  EntityKind Kind() const override { return EntityKind::Dimension; }
  std::string Name() const override { return name_; }
  std::string FullName() const override;
  // Names are unique in their sketch or feature; an empty or taken name
  // fails with error 5 and changes nothing.
  void SetName(const std::string& name) override;
  Annotation* GetAnnotation() override { return &annotation_; }

  Sketch* OwnerSketch() const { return sketch_; }
  Feature* OwnerFeature() const { return feature_; }
  std::string OwnerName() const;
  DimensionKind DimKind() const { return kind_; }
  DimensionUnit Unit() const { return unit_; }
  const std::string& Role() const { return role_; }
  const std::vector<Entity*>& References() const { return references_; }
  const Vec3& TextPosition() const { return textPosition_; }

  double SystemValue() const;
  // Fails with error 5 where the geometry cannot follow (an angle, an entity
  // pair the kind does not move) or the value is not usable (a radius <= 0).
  void SetSystemValue(double value);
  // A feature keeping its parameters in step stores a value without being told.
  void Store(double value) { value_ = value; }

 private:
  Sketch* sketch_ = nullptr;
  Feature* feature_ = nullptr;
  std::string name_;
  std::string role_;
  DimensionKind kind_;
  DimensionUnit unit_ = DimensionUnit::Length;
  std::vector<Entity*> references_;
  Vec3 textPosition_;
  double value_ = 0;  // feature parameters only
  Annotation annotation_{*this};
};

}  // namespace rovindel::cad
