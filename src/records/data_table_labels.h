// The row labels of every data table the program writes, one list per kind
// of table. A label's position is its row index and also the index of its
// check box in the options window; the label text names the property the row
// shows and the setting that keeps whether the row is shown. The names of the
// spline fits are built with them and kept here, by fit index.
#pragma once

#include <string>
#include <vector>

namespace rovindel {

struct DataTableLabels {
  std::vector<std::string> SpurDataLabels;
  std::vector<std::string> HelicalDataLabels;
  std::vector<std::string> BevelDataLabels;
  std::vector<std::string> SprocketDataLabels;
  std::vector<std::string> GearBeltDataLabels;
  std::vector<std::string> BeltPulleyDataLabels;
  std::vector<std::string> WormDataLabels;
  std::vector<std::string> SplineInternalDataLabels;
  std::vector<std::string> SplineInternalMajorFitDataLabels;
  std::vector<std::string> SplineExternalDataLabels;
  std::vector<std::string> SplineFitTypes;
};

}  // namespace rovindel
