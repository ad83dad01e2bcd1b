// `rovindel build` of a design file as a test runs it: the part it builds,
// handed over where the command would have its picture painted, so that a
// test compares it with the part the window builds.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "batch/batch_build.h"
#include "batch/batch_design_open.h"
#include "desk.h"
#include "platform/cad/document.h"
#include "support/atomic_file.h"

namespace rovindel::testing {

// Builds `design` into `out` with no settings, or with those of `settings`;
// `look` sees each part built.
inline void BuildByBatch(const std::filesystem::path& design, const std::filesystem::path& out,
                         const std::function<void(const cad::Document&)>& look,
                         const std::filesystem::path& settings = {}) {
  BatchServices services;
  services.settings = settings.empty() ? out.parent_path() / "no-settings.ini" : settings;
  services.savePicture = [&look](const cad::Document& part, const std::filesystem::path& path,
                                 const FileSystemCalls& files) {
    look(part);
    WriteFileAtomically(path, "a picture of the part", files);
  };
  std::ostringstream printed, messages;
  EXPECT_EQ(RunBuild({design.string(), "--out", out.string(), "--png"}, printed, messages, services), 0)
      << messages.str();
}

// The one part `rovindel build` makes of `design`, with the settings given.
inline PartOutline BatchOutline(const std::filesystem::path& design, const std::filesystem::path& out,
                                const std::filesystem::path& settings = {}) {
  PartOutline outline;
  int parts = 0;
  BuildByBatch(
      design, out,
      [&](const cad::Document& part) {
        outline = OutlineOf(part);
        ++parts;
      },
      settings);
  EXPECT_EQ(parts, 1);
  return outline;
}

// The units of a session as the settings keep them.
inline constexpr const char* kMillimetres = " 0";
inline constexpr const char* kInches = " 3";

// One of the example designs.
inline std::filesystem::path ExampleDesign(const std::string& name) {
  return std::filesystem::path(ROVINDEL_EXAMPLES) / name;
}

inline double CubicMillimetres(const cad::Document& part) { return cad::CheckSolid(part).volume * 1e9; }

// The settings of a batch program of the unit, "RV Units" as the store
// keeps it, in the folder.
inline std::filesystem::path SettingsOf(const std::filesystem::path& folder, const char* unit) {
  const std::filesystem::path settings = folder / "settings.ini";
  std::ofstream(settings) << "[Rovindel]\n\"RV Units\"=\"" << unit << "\"\n";
  return settings;
}

// The file opened as `rovindel build` opens it, before it builds: false,
// with the refusal, where it is refused.
struct BatchOpen {
  std::unique_ptr<BatchProgram> batch;
  std::ostringstream err;
  bool opened = false;
  DesignRecord& design() { return batch->program().design; }
};
inline std::unique_ptr<BatchOpen> OpenedByTheBuild(const std::filesystem::path& file,
                                                   const std::filesystem::path& folder, const char* unit) {
  auto open = std::make_unique<BatchOpen>();
  BatchServices services;
  services.settings = SettingsOf(folder, unit);
  open->batch = std::make_unique<BatchProgram>(services, open->err, nullptr);
  EXPECT_TRUE(open->batch->Connect());
  DesignTemplateFile read;
  open->opened = ReadDesignForBatch(file, read, open->err) &&
                 OpenDesignForBatch(open->batch->program(), read, file.string(), open->batch->messages(), open->err);
  return open;
}

}  // namespace rovindel::testing
