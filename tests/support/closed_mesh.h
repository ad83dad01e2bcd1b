// What keeps a binary STL file from being one closed surface: triangles
// with two corners on one position, edges that bound no second triangle,
// and edges two triangles run the same way (a fold or a flipped face).
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <utility>

namespace rovindel::testing {

struct MeshFaults {
  int degenerate = 0;
  int openEdges = 0;
  int sameWayTwice = 0;

  bool None() const { return degenerate == 0 && openEdges == 0 && sameWayTwice == 0; }
};

inline MeshFaults StlFaults(const std::string& bytes) {
  MeshFaults faults;
  if (bytes.size() < 84) return faults;
  std::uint32_t count = 0;
  std::memcpy(&count, bytes.data() + 80, 4);
  std::map<std::array<float, 3>, int> ids;
  std::map<std::pair<int, int>, int> edges;
  for (std::uint32_t t = 0; t < count && 84 + 50 * (t + 1) <= bytes.size(); ++t) {
    int corner[3];
    for (int v = 0; v < 3; ++v) {
      std::array<float, 3> p;
      std::memcpy(p.data(), bytes.data() + 84 + 50 * t + 12 + 12 * v, 12);
      corner[v] = ids.try_emplace(p, static_cast<int>(ids.size())).first->second;
    }
    if (corner[0] == corner[1] || corner[1] == corner[2] || corner[2] == corner[0]) {
      ++faults.degenerate;
      continue;
    }
    for (int k = 0; k < 3; ++k) ++edges[{corner[k], corner[(k + 1) % 3]}];
  }
  for (const auto& [edge, uses] : edges) {
    if (uses > 1) ++faults.sameWayTwice;
    if (!edges.count({edge.second, edge.first})) ++faults.openEdges;
  }
  return faults;
}

}  // namespace rovindel::testing
