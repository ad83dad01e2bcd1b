// How the CAD layer names what it creates, in the host's language and by the
// host's numbering, so the names an add-in predicts from its own counters
// resolve. The rules, fixed here so builders can rely on them:
// - Features take a stem in the host's language followed by a number that
//   counts every feature made with that stem in the document, renamed ones
//   included ("Sketch1", "Sketch2", ...). The three main planes of a new part
//   are the first three planes ("Plane1" to "Plane3"), so the next plane is
//   "Plane4". The origin and the annotations folder carry no number.
// - On hosts up to major version 10 the first solid feature of a part is the
//   base feature and carries the unnumbered base name ("Base-Revolve").
// - Sketch entities are numbered per sketch and per stem: lines and centre
//   lines "Line", arcs and circles "Arc", splines "Spline", and every sketch
//   point "Point" (a line makes two, an arc three, a circle its centre, a
//   spline one per fit point).
// - Dimensions are "D" with the lowest number not in use in their sketch or
//   feature, so a renamed dimension frees its number.
// - An assembly's mates take their kind's stem and a number counting the
//   mates of that stem made in it ("Coincident1", "GearMate1"); a mate that
//   fails takes no number. A component is its file's stem, "-" and the
//   instance, one past the highest instance of that file ("G-1").
#pragma once

#include <string>
#include <string_view>

namespace rovindel::cad {

// The languages the layer's naming table knows.
enum class Language { English, German };

std::string_view LanguageName(Language language);
// Throws RuntimeError 5 for a name the table does not know.
Language LanguageFromName(std::string_view name);

enum class NameKind {
  Annotations,
  Plane,
  Axis,
  Origin,
  Point,
  Sketch,
  Line,
  Arc,
  Spline,
  Dimension,
  BaseExtrude,
  BossExtrude,
  CutExtrude,
  BaseRevolve,
  BossRevolve,
  CutRevolve,
  Helix,
  Sweep,
  CutSweep,
  CutLoft,
  CircularPattern,
  LinearPattern,
  Curve,
  CoincidentMate,
  DistanceMate,
  AngleMate,
  GearMate,
};

struct DefaultName {
  std::string stem;
  bool numbered = true;
};

// The name stem a host of this language and major version uses for a kind.
DefaultName DefaultNameFor(Language language, int majorVersion, NameKind kind);

// "Sketch" and 3 give "Sketch3".
std::string NumberedName(std::string_view stem, int number);

}  // namespace rovindel::cad
