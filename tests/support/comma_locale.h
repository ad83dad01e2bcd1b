// Puts the C library's numbers into a locale that writes a decimal comma, as
// the window toolkit does for a designer whose regional settings use one,
// and gives back the "C" numbers when the test ends. The locale is compiled
// into the test's own folder, so no system locale need be installed; where
// the compiler or its character map is missing the test is skipped.
#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "support/scoped_environment.h"
#include "support/temp_dir.h"

namespace rovindel::testing {

class CommaNumbers {
 public:
  // True when the locale is in force; else the caller skips.
  bool Active() const { return active_; }

  CommaNumbers() {
    std::ofstream(dir_ / "comma.src") << "LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \".\"\ngrouping 3\n"
                                         "END LC_NUMERIC\n";
    const std::string compiled = (dir_ / "comma").string();
    const std::string command = "localedef -c -i '" + (dir_ / "comma.src").string() +
                                "' -f ANSI_X3.4-1968 '" + compiled + "' >/dev/null 2>&1";
    // localedef reports the categories the source leaves out with a warning
    // status; what counts is whether the numbers came out.
    (void)std::system(command.c_str());
    locpath_.emplace("LOCPATH", dir_.path().string());
    active_ = std::setlocale(LC_NUMERIC, "comma") != nullptr;
  }
  ~CommaNumbers() { std::setlocale(LC_NUMERIC, "C"); }
  CommaNumbers(const CommaNumbers&) = delete;
  CommaNumbers& operator=(const CommaNumbers&) = delete;

 private:
  TempDir dir_;
  std::optional<ScopedEnvironment> locpath_;
  bool active_ = false;
};

}  // namespace rovindel::testing
