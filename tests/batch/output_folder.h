// What the build tests read and write: the examples, a design with one value
// changed, and a build's output folder as a person finds it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace rovindel::testing {

inline std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

inline std::string Example(const std::string& name) { return ReadText(std::filesystem::path(ROVINDEL_EXAMPLES) / name); }

// The design with one value replaced.
inline std::string WithValue(const std::string& text, const std::string& name, const std::string& value) {
  const std::string head = "\"" + name + "\",";
  const size_t at = text.find(head);
  EXPECT_NE(at, std::string::npos) << name;
  const size_t end = text.find("\r\n", at);
  return text.substr(0, at) + head + value + text.substr(end);
}

// What a person finds in the folder: each file by its name, with what it
// holds; the hidden names are the builds' own.
inline std::map<std::string, std::string> Shown(const std::filesystem::path& folder) {
  std::map<std::string, std::string> shown;
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code kind;
    if (!name.starts_with(".") && it->is_regular_file(kind)) shown[name] = ReadText(it->path());
  }
  return shown;
}

inline std::set<std::string> Names(const std::map<std::string, std::string>& files) {
  std::set<std::string> names;
  for (const auto& [name, text] : files) names.insert(name);
  return names;
}

// A part's document without its "InternalID", which is new at every build.
inline std::string WithoutInternalId(std::string json) {
  const size_t name = json.find("\"InternalID\"");
  const size_t value = json.find("\"value\"", name);
  if (name != std::string::npos && value != std::string::npos) json.erase(value, json.find('\n', value) - value);
  return json;
}

// The folders builds keep in the output folder.
inline std::set<std::filesystem::path> BuildFolders(const std::filesystem::path& folder) {
  std::set<std::filesystem::path> folders;
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec)) {
    std::error_code kind;
    if (!it->is_symlink(kind) && it->is_directory(kind) && it->path().filename().string().starts_with(".rovindel"))
      folders.insert(it->path());
  }
  return folders;
}

// Links in the folder that name nothing.
inline int DeadLinks(const std::filesystem::path& folder) {
  int dead = 0;
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec)) {
    std::error_code kind;
    if (it->is_symlink(kind) && !std::filesystem::exists(it->path(), kind)) ++dead;
  }
  return dead;
}

}  // namespace rovindel::testing
