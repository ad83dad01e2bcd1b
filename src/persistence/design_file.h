// Reading the name and value pairs of a design file, field by field as
// sequential text input reads them: a quoted field loses its quotes and may
// hold commas; any other field ends at the next comma or line end, blanks
// around it dropped. Each field becomes valid UTF-8: one that is not is read
// as Windows-1252, as files of older systems were written.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace rovindel {

struct DesignTemplateFile;

// Empties the lists to the one empty element 0 and appends pair k of `text`
// at index k. A file that ends after a name raises error 62; the lists then
// hold the pairs read so far and one more empty element each. A quoted
// field whose closing quote never comes before the text ends is cut short
// the same way, and raises error 62 too.
void ReadDesignPairs(std::string_view text, DesignTemplateFile& file);

// The most a design file holds, in bytes and in pairs, and the longest name
// of its pairs: a design's file is a few kilobytes, a few hundred pairs
// whose names are a few dozen characters.
inline constexpr size_t kLargestDesignFile = 1 << 20;
inline constexpr size_t kMostDesignPairs = 4096;
inline constexpr size_t kLongestDesignName = 255;

// Reads the design file at `path` whole into the lists. Raises error 53 when
// there is no such file, 75 with the system's reason when it cannot be read
// or is no file, 62 when it ends inside a pair, and 321 when it is not a
// design file: empty, not starting with a quoted name, larger than
// kLargestDesignFile, holding more than kMostDesignPairs pairs or naming a
// value by a name longer than kLongestDesignName.
void ReadDesignFile(const std::filesystem::path& path, DesignTemplateFile& file);

// The message of Open for a design file that could not be read: its number,
// the file and the reason.
std::string DesignFileFailure(int number, const std::string& path, std::string reason);

}  // namespace rovindel
