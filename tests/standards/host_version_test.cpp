// Which host the program talks to: major version, revision parts, build
// date, and the host's own per-user settings.
#include "standards/host_version.h"

#include <gtest/gtest.h>

#include "platform/cad/application.h"
#include "support/runtime_error.h"
#include "support/test_program.h"

namespace rovindel {
namespace {

int ErrorNumber(auto&& call) {
  try {
    call();
  } catch (const RuntimeError& e) {
    return e.number();
  }
  return 0;
}

TEST(HostVersion, MajorVersionFromTheRevisionText) {
  const std::pair<const char*, int> cases[] = {
      {"17.5.0", 17}, {"9.1.0", 9}, {"18.0.0", 18}, {"9.1", 0},  // fewer than four characters
      {"2010.1", 0},  // neither the second nor the third character is a point
      {"", 0},
  };
  for (const auto& [revision, major] : cases) EXPECT_EQ(MajorVersionOfRevision(revision), major) << "case: " << revision;

  testing::TestProgram program;
  EXPECT_EQ(GetHostMajorVersion(*program), 0);  // no host attached
  program->session.SWApp = &program.cad();
  program.cad().SetRevisionNumber("12.0.1");
  EXPECT_EQ(GetHostMajorVersion(*program), 12);
}

TEST(HostVersion, RevisionParts) {
  EXPECT_EQ(RevisionPart("18.5.0", 1), 18);
  EXPECT_EQ(RevisionPart("18.5.0", 2), 5);
  EXPECT_EQ(RevisionPart("18.5.0", 3), 0);
  EXPECT_EQ(RevisionPart("18.5.0", 4), 0);
  EXPECT_EQ(RevisionPart("9.12.307", 2), 12);
  EXPECT_EQ(ErrorNumber([] { RevisionPart("18", 1); }), 5);   // no point
  EXPECT_EQ(ErrorNumber([] { RevisionPart("18.5", 2); }), 5);  // no second point
  EXPECT_EQ(ErrorNumber([] { RevisionPart("x.5.0", 1); }), 13);

  testing::TestProgram program;
  int16_t part = 1;
  EXPECT_EQ(ErrorNumber([&] { GetHostRevisionPart(*program, part); }), 91);
  program->session.SWApp = &program.cad();
  EXPECT_EQ(GetHostRevisionPart(*program, part), 18);
}

TEST(HostVersion, DateCodeAtLeastADay) {
  const struct {
    int32_t dateCode;
    bool atLeast;
  } cases[] = {
      {11998319, true}, {11998318, false}, {11999001, true},  // eight digits: year from the second digit
      {1998319, true},  {1998318, false},  {2003001, true},   // the host's own year x 1000 + day
      {998319, false},                                         // neither form
  };
  for (const auto& c : cases) EXPECT_EQ(DateCodeAtLeast(c.dateCode, "1998", "319"), c.atLeast) << "case: " << c.dateCode;
  cad::Application host({.dateCode = 1999207});
  EXPECT_TRUE(HostDateCodeAtLeast(&host, "1998", "319"));
  EXPECT_EQ(ErrorNumber([] { HostDateCodeAtLeast(nullptr, "1998", "319"); }), 91);
}

}  // namespace
}  // namespace rovindel
