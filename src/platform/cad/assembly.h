// What an assembly document holds besides its own planes: components, each a
// part file placed on a frame, and the mates that join their planes and axes.
// The layer places a component by the mates that position it, one mate at a
// time (coincident planes and axes, a distance from a plane, an angle about
// an axis the planes share); it is no general solver, and a mate it cannot
// satisfy fails with error 5 naming it. A gear mate couples two components'
// rotations by a ratio and a sense and places nothing.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/cad/entity.h"
#include "platform/cad/geometry.h"

namespace rovindel::cad {

class Document;
class Feature;
struct PlacedPart;

// The configuration a part file is inserted with unless told otherwise.
inline constexpr const char* kDefaultConfiguration = "Default";

// One part file inserted into an assembly: "G-1" is the first instance of
// the file G. Its part is read from the file when it is inserted or the
// assembly is opened, and shared by every instance of the same file. The
// placement frame puts the part's origin and axes into the assembly.
class Component : public Entity {
 public:
  Component(Document& assembly, int id, std::string name, std::filesystem::path file, std::string configuration,
            std::shared_ptr<const Document> part);

  EntityKind Kind() const override { return EntityKind::Component; }
  std::string Name() const override { return name_; }
  // "G-1@A", with the assembly's title; the name alone while it has none.
  std::string FullName() const override;

  // The part file, absolute; files store it relative to the assembly.
  const std::filesystem::path& File() const { return file_; }
  const std::string& Configuration() const { return configuration_; }
  const Document& Part() const { return *part_; }
  const std::shared_ptr<const Document>& SharedPart() const { return part_; }

  Frame placement;
  // A fixed component is never moved by a mate; the first one inserted is.
  bool fixed = false;

 private:
  std::string name_;
  std::filesystem::path file_;
  std::string configuration_;
  std::shared_ptr<const Document> part_;
};

// The host's mate kind codes, and the alignments of two normals or axes.
enum class MateKind { Coincident = 0, Distance = 5, Angle = 6, Gear = 10 };
inline constexpr int kMateAligned = 0;
inline constexpr int kMateAntiAligned = 1;
inline constexpr int kMateClosest = 2;

// One side of a mate: a plane or axis of a component's part, or of the
// assembly itself (component 0), by ids.
struct MateEntity {
  int component = 0;
  int entity = 0;
  bool operator==(const MateEntity&) const = default;
};

struct Mate {
  std::string name;  // "Coincident1", "GearMate1"
  MateKind kind = MateKind::Coincident;
  int alignment = kMateAligned;
  bool flip = false;
  double distance = 0;  // metres
  double angle = 0;     // radians
  // A gear mate turns the second entity's component ratioNumerator :
  // ratioDenominator times as fast as the first's; reversed turns it the
  // other way.
  double ratioNumerator = 1;
  double ratioDenominator = 1;
  bool reversed = false;
  // A mate for positioning only moves its component once and is not kept
  // as a constraint afterwards.
  bool positioningOnly = false;
  MateEntity first, second;
  // The component's axis an angle mate turned it about.
  std::optional<MateEntity> pivot;
};

// The plane or axis a mate's side stands for, placed in the assembly;
// nothing when it is gone or is neither a plane nor an axis.
struct PlacedEntity {
  bool isPlane = false;
  Frame plane;
  Line3 axis;
};
std::optional<PlacedEntity> PlaceEntity(const Document& assembly, const MateEntity& entity);

// A mate's side as the host names it: "Axis1@G-1@A", or "Plane1" for the
// assembly's own; "(gone)" for an entity that is not there.
std::string MateEntityName(const Document& assembly, const MateEntity& entity);

// The mate's kind in words ("Coincident", "Gear").
const char* MateKindName(MateKind kind);

// Whether the placements satisfy the mate; a gear mate always holds.
bool MateHolds(const Document& assembly, const Mate& mate);

// Moves a component of the mate so that it holds, keeping every kept mate
// of that component; error 5 naming the mate when it cannot.
void PlaceByMate(Document& assembly, Mate& mate);

// The frame's point and direction in the assembly.
Vec3 PlacePoint(const Frame& placement, const Vec3& p);
Vec3 PlaceDirection(const Frame& placement, const Vec3& d);

// The assembly's components as the STEP writer takes them: each named by
// its part file's stem.
std::vector<PlacedPart> PlacedParts(const Document& assembly);

}  // namespace rovindel::cad
