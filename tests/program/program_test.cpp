/*
 * Checks that a text stored through the program's settings is read back from the services the test
 * holds, under the same key.
 */
#include "program/program.h"

#include <gtest/gtest.h>

#include "support/test_program.h"

namespace rovindel {
namespace {

TEST(Program, RunsOnTheServicesItWasGiven) {
  testing::TestProgram program;
  program->settings.SetText(Hive::LocalMachine, "SOFTWARE", "X", "1");
  EXPECT_EQ(program.settings().GetText(Hive::LocalMachine, "SOFTWARE", "X"), "1");
}

}  // namespace
}  // namespace rovindel
