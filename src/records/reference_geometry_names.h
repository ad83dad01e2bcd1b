// The names of the three main planes of the part being built, read from its
// feature tree, since they differ between host versions and languages. The
// origin point's select name is kept with the host's names
// (HostNames::OriginPointName), which the same reading replaces.
#pragma once

#include <string>

namespace rovindel {

struct ReferenceGeometryNames {
  std::string PlaneName1;
  std::string PlaneName2;
  std::string PlaneName3;
};

}  // namespace rovindel
