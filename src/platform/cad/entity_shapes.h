// What each kind of sketch entity, relation and dimension needs to be
// whole: the one rule the sketch calls, the file reader and the invariant
// checker share.
#pragma once

#include <string>
#include <vector>

#include "platform/cad/dimension.h"
#include "platform/cad/sketch.h"

namespace rovindel::cad {

bool IsPoint(const Entity* e);
bool IsLineSegment(const Entity* e);
bool IsRoundSegment(const Entity* e);
bool IsCurveThroughPoints(const Entity* e);
// Two arcs or circles of one circle: a round segment and its mirror image
// about a line through its centre.
bool SameCircle(const Entity* a, const Entity* b);
// The end of line `a` where line `b` starts or ends; none where they do not
// meet at an end.
SketchPoint* SharedEnd(const Entity* a, const Entity* b);

// Empty when the segment has the geometry its type needs (a line its two
// ends, an arc its centre and ends, a circle its centre and a radius, a
// spline two fit points or more), else what is missing.
std::string MissingGeometry(const SketchSegment& segment);

bool IsKnownRelation(const std::string& relation);
// Whether a pierce relation holds: the curve passes through the plane of
// the point's sketch within kCurveTolerance of the point.
bool PierceHolds(const std::vector<Entity*>& entities);
// Whether the entities are of the kinds and number the relation takes; an
// unknown relation suits nothing.
bool RelationSuits(const std::string& relation, const std::vector<Entity*>& entities);

// Whether a sketch dimension of the kind can measure the references: a
// diameter or radius one round segment or two of one circle, a horizontal
// or vertical distance a line, two points or a line's leg from a line it
// meets at an end.
bool DimensionSuits(DimensionKind kind, const std::vector<Entity*>& references);

}  // namespace rovindel::cad
