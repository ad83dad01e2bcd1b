/*
 * Runs byte strings through Utf8FromLegacyText and compares the result byte for byte: well-formed
 * UTF-8 must come back unchanged, while malformed input is read as Windows-1252, one character for
 * each byte.
 */
#include "support/text_encoding.h"

#include <gtest/gtest.h>

namespace rovindel {
namespace {

TEST(TextEncoding, KeepsUtf8AndReadsAnythingElseAsWindows1252) {
  struct Case {
    const char* name;
    std::string_view in;
    std::string_view out;
  };
  // In the surrogate row the bytes ED, A0 and 80 become U+00ED, U+00A0 and U+20AC, which take two,
  // two and three bytes in UTF-8.
  const Case cases[] = {
      {"plain ASCII", "Face width", "Face width"},
      {"UTF-8 kept", "Acier tremp\xC3\xA9", "Acier tremp\xC3\xA9"},
      {"Latin-1 e acute", "Acier tremp\xE9", "Acier tremp\xC3\xA9"},
      {"euro and quotes of the 0x80 row", "\x80\x93\x94", "\xE2\x82\xAC\xE2\x80\x9C\xE2\x80\x9D"},
      {"byte the code page leaves undefined", "\x81", "\xC2\x81"},
      {"truncated sequence", "ab\xC3", "ab\xC3\x83"},
      {"overlong slash", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
      {"surrogate", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"},
      {"four-byte UTF-8 kept", "\xF0\x9F\x94\xA9", "\xF0\x9F\x94\xA9"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8FromLegacyText(c.in), c.out) << "case: " << c.name;
    EXPECT_TRUE(IsValidUtf8(Utf8FromLegacyText(c.in))) << "case: " << c.name;
  }
}

}  // namespace
}  // namespace rovindel
