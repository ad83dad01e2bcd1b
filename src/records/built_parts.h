// The part documents the last Create made, in the order it made them. Most
// kinds make one part; a worm set or a spline pair makes one a member, each
// named by its member so its files can be told apart.
#pragma once

#include <string>
#include <vector>

namespace rovindel {

namespace cad {
class Document;
}  // namespace cad

struct BuiltPart {
  cad::Document* document = nullptr;
  std::string member;  // "worm gear", "internal"; empty for a part of one member
};

using BuiltParts = std::vector<BuiltPart>;

}  // namespace rovindel
