// What a failing call of the CAD layer throws: the program's RuntimeError with
// the number the host's automation reported in the same situation, so the
// add-in's handlers and messages see the numbers they expect.
#pragma once

#include <string>

#include "support/runtime_error.h"

namespace rovindel::cad {

namespace err {
inline constexpr int InvalidCall = 5;     // an argument the call cannot use
inline constexpr int ObjectNotSet = 91;   // no document, no open sketch, nothing to work on
inline constexpr int FileNotFound = 53;   // a document or template that is not there
inline constexpr int BadFileFormat = 321; // a document file that cannot be read
inline constexpr int NotSupported = 438;  // a member the object does not have
inline constexpr int WrongArgumentCount = 450;
}  // namespace err

[[noreturn]] inline void Fail(int number, const std::string& description) {
  throw RuntimeError(number, description);
}

}  // namespace rovindel::cad
