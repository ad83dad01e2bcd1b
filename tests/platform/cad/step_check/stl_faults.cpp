// Reads a binary STL file and prints what keeps it from being one closed
// surface, so that a script can check the meshes `rovindel build` writes.
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "support/closed_mesh.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: stl_faults FILE.stl\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!in.good() && !in.eof()) {
    std::cerr << "stl_faults: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::uint32_t count = 0;
  if (bytes.size() >= 84) std::memcpy(&count, bytes.data() + 80, 4);
  if (bytes.size() < 84 || bytes.size() != 84 + 50 * static_cast<std::size_t>(count)) {
    std::cerr << "stl_faults: " << argv[1] << " is not a whole binary STL file\n";
    return 1;
  }
  const rovindel::testing::MeshFaults faults = rovindel::testing::StlFaults(bytes);
  std::cout << faults.degenerate << " degenerate triangles, " << faults.openEdges << " open edges, "
            << faults.sameWayTwice << " edges used twice one way\n";
  return 0;
}
