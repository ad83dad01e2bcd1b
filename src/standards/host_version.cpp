/*
 * Asks the attached CAD host for its revision text and date code and turns them into version
 * numbers or a yes or no. The parsing sits in functions that need no host; thin wrappers fetch the
 * value and pass it on. GetHostMajorVersion swallows a failed query and reports 0, while the other
 * host queries let the error through.
 */
#include "standards/host_version.h"

#include <cctype>
#include <charconv>

#include "core/number_entry.h"
#include "platform/cad/application.h"
#include "program/program.h"
#include "support/int16.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

constexpr int kObjectNotSet = 91;

const cad::Application& AttachedHost(const Program& program) {
  if (program.session.SWApp == nullptr) throw RuntimeError(kObjectNotSet, "Object variable or With block variable not set");
  return *program.session.SWApp;
}

// A revision part read as the original's integer conversion read it: a
// decimal number, rounded half to even.
int16_t WholeNumber(std::string_view text) {
  std::string_view t = text;
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  // Ends true only when there is a digit and no foreign character, so "." and "5a" both fail as a
  // type mismatch.
  bool digit = false;
  for (char c : t) {
    if (std::isdigit(static_cast<unsigned char>(c))) {
      digit = true;
    } else if (c != '.' && c != '-' && c != '+') {
      digit = false;
      break;
    }
  }
  if (!digit) throw RuntimeError(err::TypeMismatch, "Type mismatch");
  return ToInt16(LeadingNumber(t));
}

}  // namespace

int16_t MajorVersionOfRevision(std::string_view revision) {
  // This test also keeps indexes 1 and 2 inside the text: "9.1" gives 0, "9.1.0" gives 9.
  if (revision.size() < 4) return 0;
  if (revision[1] == '.') return ToInt16(LeadingNumber(revision.substr(0, 1)));
  if (revision[2] == '.') return ToInt16(LeadingNumber(revision.substr(0, 2)));
  return 0;
}

int16_t GetHostMajorVersion(const Program& program) {
  std::string revision;
  // A throw here leaves the text empty, and MajorVersionOfRevision then gives 0.
  IgnoreErrors([&] { revision = AttachedHost(program).RevisionNumber(); });
  return MajorVersionOfRevision(revision);
}

int16_t RevisionPart(std::string_view revision, int16_t part) {
  const size_t p1 = revision.find('.');
  const size_t p2 = p1 == std::string_view::npos ? std::string_view::npos : revision.rfind('.');
  // With a single point both searches find the same place, so p2 > p1 fails. "17.5.0" has its
  // points at 2 and 4, which makes part 2 the one character at 3, "5".
  const bool hasSecond = p2 != std::string_view::npos && p2 > p1;
  switch (part) {
    case 1:
      if (p1 == std::string_view::npos) throw RuntimeError(err::InvalidCall, "Invalid procedure call or argument");
      return WholeNumber(revision.substr(0, p1));
    case 2:
      if (!hasSecond) throw RuntimeError(err::InvalidCall, "Invalid procedure call or argument");
      return WholeNumber(revision.substr(p1 + 1, p2 - p1 - 1));
    case 3:
      // Without a second point the original read the whole text here.
      return WholeNumber(hasSecond ? revision.substr(p2 + 1) : revision);
    default:
      return 0;
  }
}

int16_t GetHostRevisionPart(const Program& program, int16_t& part) {
  return RevisionPart(AttachedHost(program).RevisionNumber(), part);
}

bool DateCodeAtLeast(int32_t dateCode, std::string_view year, std::string_view day) {
  const std::string s = std::to_string(dateCode);
  std::string_view y, d;
  if (s.size() == 8) {
    y = std::string_view(s).substr(1, 4);
  } else if (s.size() == 7) {
    // The host's date codes are year x 1000 + day: seven digits. Reading only
    // eight-digit codes would refuse every real host.
    y = std::string_view(s).substr(0, 4);
  } else {
    return false;
  }
  d = std::string_view(s).substr(s.size() - 3);
  // Text order matches number order only at equal width, so day 98 must be passed as "098". Code
  // 1998319 splits into "1998" and "319"; a later year passes whatever its day.
  return (y == year && d >= day) || y > year;
}

bool HostDateCodeAtLeast(const cad::Application* application, const std::string& year, const std::string& day) {
  if (application == nullptr) throw RuntimeError(kObjectNotSet, "Object variable or With block variable not set");
  return DateCodeAtLeast(application->DateCode(), year, day);
}

}  // namespace rovindel
