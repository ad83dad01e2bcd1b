// What Create asks of the builder of one part kind, and what the builder
// hands back. Create keeps one KindBuilder a kind and refuses a kind that
// has none. A builder that makes several parts (a worm and its gear, a
// spline pair) builds each part but the last in full, records it with
// RecordBuiltPart and opens the next; Create then mounts, records and keeps
// the last one. Where an earlier part carries the design's mounting (a
// spline pair's external member), its builder mounts it through the build's
// `mountOpenPart` before opening the next.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "builders/services/page_field.h"

namespace rovindel {

class Program;

struct PartBuild {
  // The axial distance from the base plane to the part's first face, in the
  // current unit; the hubs and the bore start there.
  double firstFaceOffset = 0;
  // The axial distance from the base plane to the part's second face, the
  // other way, where the second side's hub and counterbore start; none: the
  // part's width less the first face's offset.
  std::optional<double> secondFaceOffset;
  // The member the current part holds, which names its files; empty for a
  // kind that makes one part.
  std::string member;
  // The field the window sends the designer to once the check or the build
  // is over, named by a check that refused a value or a builder that warned
  // of one the part cannot honour; none: the focus stays where it is.
  // Builders leave the window's focus alone.
  PageField focus{};
  // The designer asked for the assembly of the parts built.
  bool assembly = false;
  // Makes Create's mounting features on the part open now, its first face
  // at the offset (current unit), for a kind whose mounting is carried by a
  // part before the one it leaves open: a spline pair's external member.
  std::function<void(Program&, double firstFaceOffset)> mountOpenPart{};
};

struct KindBuilder {
  // Checks and questions before the host is touched; false ends Create, the
  // designer having been told why and the field a refusal concerns named in
  // the part's `focus`.
  std::function<bool(Program&, PartBuild&)> check{};
  // Whether the host can build the part, asked once the new part is open;
  // false ends Create, the designer having been told why.
  std::function<bool(Program&)> hostCheck{};
  // The body, the teeth and their pattern; false ends Create.
  std::function<bool(Program&, PartBuild&)> build{};
  // After the property set is written: the worm set's assembly.
  std::function<void(Program&, const PartBuild&)> afterRecord{};
};

// Adds the session's current part, holding `member`, to the parts the
// build made, once its finished body is found to be one valid solid.
// Otherwise the designer is told what the body is after its last feature,
// the part is not recorded and the answer is false: the build is to end.
bool RecordBuiltPart(Program& program, const std::string& member);

}  // namespace rovindel
