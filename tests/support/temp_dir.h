// A fresh folder for one test, removed afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

namespace rovindel::testing {

class TempDir {
 public:
  TempDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("rovindel-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// Where a test writes what a person may want to look at (built parts,
// sketches, pictures): under $ROVINDEL_TEST_ARTEFACTS/<name>, kept, when
// that is set; otherwise a fresh folder removed with the test, so parallel
// runs never share files.
class ArtefactDir {
 public:
  explicit ArtefactDir(const std::string& name) : path_(temp_.path()) {
    const char* keep = std::getenv("ROVINDEL_TEST_ARTEFACTS");
    if (keep == nullptr || *keep == '\0') return;
    path_ = std::filesystem::path(keep) / name;
    std::filesystem::create_directories(path_);
  }

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  TempDir temp_;
  std::filesystem::path path_;
};

}  // namespace rovindel::testing
