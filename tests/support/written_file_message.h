// The message that names a file a command wrote for the designer without
// asking where, as the designer reads it.
#pragma once

#include <filesystem>
#include <string>

namespace rovindel::testing {

// `opened`: the desktop's program took the file.
inline std::string WrittenFileMessage(const std::filesystem::path& file, bool opened) {
  std::string text = "The file " + file.string() + " has been saved.";
  if (!opened) text += "\rNo program on this desktop opens it: it stays in " + file.parent_path().string() + ".";
  return text;
}

}  // namespace rovindel::testing
