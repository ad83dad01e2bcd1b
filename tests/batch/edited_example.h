// A design file edited as a designer edits one: some of its values
// replaced, each given as the file writes it; the example designs so edited.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace rovindel::testing {

inline std::string WithValues(std::string text, const std::vector<std::pair<std::string, std::string>>& values) {
  for (const auto& [name, value] : values) {
    const std::string head = "\"" + name + "\",";
    const size_t at = text.find(head);
    EXPECT_NE(at, std::string::npos) << name;
    if (at == std::string::npos) continue;
    text.replace(at + head.size(), text.find("\r\n", at) - at - head.size(), value);
  }
  return text;
}

// The design without the line of the name, as a file of an earlier version
// lacks it.
inline std::string Without(std::string text, const std::string& name) {
  const size_t at = text.find("\"" + name + "\",");
  EXPECT_NE(at, std::string::npos) << name;
  if (at != std::string::npos) text.erase(at, text.find("\r\n", at) + 2 - at);
  return text;
}

inline std::string ExampleWith(const char* example, const std::vector<std::pair<std::string, std::string>>& values) {
  std::ifstream in(std::filesystem::path(ROVINDEL_EXAMPLES) / example, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return WithValues(text.str(), values);
}

// The spur gear example with options of its own: full involute, drawn with
// arcs to the high precision, AGMA class 8.
inline std::string SpurGearWithItsOwnOptions() {
  return ExampleWith("spur_gear.rvd", {{"ManufacturingMethod", " 1 "},
                                       {"ToothCreation", " 1 "},
                                       {"Involute Precision", "\"High\""},
                                       {"AGMA Quality Class", "\"AGMA 8\""}});
}

}  // namespace rovindel::testing
