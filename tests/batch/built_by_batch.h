// `rovindel build` of a design file as a test runs it: the part it builds,
// handed over where the command would have its picture painted, so that a
// test compares it with the part the window builds.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "batch/batch_build.h"
#include "desk.h"
#include "platform/cad/document.h"
#include "support/atomic_file.h"

namespace rovindel::testing {

// Builds `design` into `out` with no settings; `look` sees each part built.
inline void BuildByBatch(const std::filesystem::path& design, const std::filesystem::path& out,
                         const std::function<void(const cad::Document&)>& look) {
  BatchServices services;
  services.settings = out.parent_path() / "no-settings.ini";
  services.savePicture = [&look](const cad::Document& part, const std::filesystem::path& path,
                                 const FileSystemCalls& files) {
    look(part);
    WriteFileAtomically(path, "a picture of the part", files);
  };
  std::ostringstream printed, messages;
  EXPECT_EQ(RunBuild({design.string(), "--out", out.string(), "--png"}, printed, messages, services), 0)
      << messages.str();
}

// The one part `rovindel build` makes of `design`.
inline PartOutline BatchOutline(const std::filesystem::path& design, const std::filesystem::path& out) {
  PartOutline outline;
  int parts = 0;
  BuildByBatch(design, out, [&](const cad::Document& part) {
    outline = OutlineOf(part);
    ++parts;
  });
  EXPECT_EQ(parts, 1);
  return outline;
}

}  // namespace rovindel::testing
