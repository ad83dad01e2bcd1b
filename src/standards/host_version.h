// Which CAD host the program talks to: its major version, a part of its
// revision number and whether its build is at least a given date. Older and
// newer forms of several CAD calls, and the default names the builders
// predict, are chosen by these.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rovindel {

class Program;

namespace cad {
class Application;
}

// The number before the first point of a revision text of at least four
// characters ("17.5.0" gives 17, "9.1.0" gives 9); 0 for anything else, so an
// unknown host counts as an old one.
int16_t MajorVersionOfRevision(std::string_view revision);

// The major version of the attached host (program.session.SWApp); 0 when none
// is attached or it cannot be asked. Never fails.
int16_t GetHostMajorVersion(const Program& program);

// Part 1, 2 or 3 of a revision "a.b.c" as a whole number; 0 for any other
// part. A revision without the points the part needs fails with error 5, a
// part that is no number with error 13.
int16_t RevisionPart(std::string_view revision, int16_t part);
// The same for the attached host; a host that cannot be asked fails.
int16_t GetHostRevisionPart(const Program& program, int16_t& part);

// Whether a host build date code is on or after the day of the year given as
// fixed-width digit texts ("1998", "319").
bool DateCodeAtLeast(int32_t dateCode, std::string_view year, std::string_view day);
// The same for a host application; a failure to ask it passes to the caller.
bool HostDateCodeAtLeast(const cad::Application* application, const std::string& year, const std::string& day);

}  // namespace rovindel
