// Whole builds as `rovindel build` makes them (the design file read and
// checked, the part built, its files written) of a design file edited as a
// designer edits one. The CPU time is the whole process's: the kernel
// intersects faces and checks them on several threads.
#pragma once

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "batch/batch_build.h"

namespace rovindel {

// Values by name, each as the file writes it.
using Values = std::vector<std::pair<std::string, std::string>>;

// The design file with the values given in place of its own and the names
// in `dropped` left out, each line as the file writes it.
inline std::string DesignWith(const std::filesystem::path& file, const Values& values,
                              const std::vector<std::string>& dropped = {}) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream read;
  read << in.rdbuf();
  std::string text = read.str();
  for (const auto& [name, value] : values) {
    const std::string head = "\"" + name + "\",";
    const size_t at = text.find(head);
    if (at == std::string::npos) throw std::logic_error(file.string() + " has no " + name);
    text.replace(at + head.size(), text.find("\r\n", at) - at - head.size(), value);
  }
  for (const std::string& name : dropped) {
    const size_t at = text.find("\"" + name + "\",");
    if (at == std::string::npos) throw std::logic_error(file.string() + " has no " + name);
    text.erase(at, text.find("\r\n", at) + 2 - at);
  }
  return text;
}

// Builds the design text into a scratch folder once an iteration.
inline void BuildEachIteration(benchmark::State& state, const std::string& design) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("rovindel-build-bench-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const fs::path file = folder / "design.rvd";
  std::ofstream(file, std::ios::binary) << design;
  BatchServices services;
  services.settings = folder / "settings.ini";
  for (auto _ : state) {
    std::ostringstream printed, messages;
    if (RunBuild({file.string(), "--out", (folder / "out").string()}, printed, messages, services) != 0)
      throw std::logic_error("the design was not built: " + messages.str());
  }
  fs::remove_all(folder);
}

}  // namespace rovindel
