// A fresh Program over test services: an in-memory settings store. Each
// test makes its own, so no state leaks between tests.
#pragma once

#include "platform/settings/settings_store.h"
#include "program/program.h"

namespace rovindel::testing {

class TestProgram {
 public:
  TestProgram() : program_(ProgramServices{settings_}) {}

  Program& operator*() { return program_; }
  Program* operator->() { return &program_; }
  Program& program() { return program_; }
  MemorySettingsStore& settings() { return settings_; }

 private:
  MemorySettingsStore settings_;
  Program program_;
};

}  // namespace rovindel::testing
