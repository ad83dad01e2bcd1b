// The one error type of the program: a legacy error number with its
// description, because user-visible messages quote the numbers.
#pragma once

#include <stdexcept>
#include <string>

namespace rovindel {

// Error numbers the messages rely on.
namespace err {
inline constexpr int Overflow = 6;
inline constexpr int DivisionByZero = 11;
inline constexpr int InvalidCall = 5;
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int TypeMismatch = 13;
inline constexpr int FileNotFound = 53;
inline constexpr int InputPastEnd = 62;
inline constexpr int PathFileAccess = 75;
inline constexpr int PathNotFound = 76;
inline constexpr int ObjectRequired = 424;
inline constexpr int NoAutomationServer = 429;
inline constexpr int CancelPressed = 32755;
}  // namespace err

class RuntimeError : public std::runtime_error {
 public:
  RuntimeError(int number, std::string description)
      : std::runtime_error(description), number_(number), description_(std::move(description)) {}

  int number() const noexcept { return number_; }
  const std::string& description() const noexcept { return description_; }

 private:
  int number_;
  std::string description_;
};

// Calls whose failure must not stop the work (a rename, a selection, restoring
// a host setting) go through here, so they are easy to find. Only the
// program's own error type is swallowed: a logic error still surfaces.
template <typename F>
bool IgnoreErrors(F&& call) {
  try {
    call();
    return true;
  } catch (const RuntimeError&) {
    return false;
  }
}

}  // namespace rovindel
