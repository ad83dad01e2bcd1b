// The design file the Open or Save command has in hand: the name and value
// pairs of a file just read (element 0 empty, pair k at index k), and the
// lines the property writer puts out in save mode, which the command then
// puts in place as one file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rovindel {

struct DesignTemplateFile {
  // 0 while no design file is open for writing.
  int16_t TemplateFileNumber = 0;
  std::vector<std::string> TemplateNames{""};
  std::vector<std::string> TemplateValues{""};
  // Everything written to the open file so far.
  std::string TemplateText;
};

}  // namespace rovindel
