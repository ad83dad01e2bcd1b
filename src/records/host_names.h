// The default names the CAD host gives new sketches, features, axes and
// points, in the host's language and version. Builders predict the names of
// what they just created from these instead of asking the host.
#pragma once

#include <string>

namespace rovindel {

struct HostNames {
  std::string strHostArc1;
  std::string strHostAxis1;
  std::string strHostCutLoft1;
  std::string strHostCurve;
  std::string strHostCutExtrude1;
  std::string strHostExtrude;      // stem: the extrude-cut counter is appended
  std::string strHostCutRevolve;   // stem: the revolve-cut counter is appended
  std::string strHostCutSweep1;
  std::string strHostBaseRevolve;
  std::string strHostBossRevolve1;
  std::string strHostHelix1;
  std::string strHostSketch;
  std::string strHostPlane;
  std::string OriginPointName;  // select name of the origin point, "<point>@<origin>"
  std::string strHostPoint;
};

}  // namespace rovindel
