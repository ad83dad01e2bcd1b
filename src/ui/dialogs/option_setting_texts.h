// How the options window reads its stored texts. A read text carries the NUL
// of the read, and the length tests count it: a stored "True" reads back as
// five characters, a missing value as none.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace rovindel {

// "contains": the box is ticked when "True" stands anywhere in the text.
bool ContainsTrue(const std::string& read);
// "prefix": nothing (keep the box) for 4 characters or fewer, else whether
// the text begins with "True".
std::optional<bool> PrefixTrue(const std::string& read);
// "long-contains": nothing for 4 characters or fewer, else whether "True"
// stands anywhere in the text.
std::optional<bool> LongContainsTrue(const std::string& read);

// The written form of a box value.
const char* BoxWord(int value);

// The precision list's item for a stored text: 1 "High", 2 "Low", else 0 "Medium".
int PrecisionItem(const std::string& read);
// Points per involute flank for the precision list's item.
int16_t PrecisionPoints(int item);
// The word stored for the precision list's item.
const char* PrecisionWord(int item);

// The tooth-creation list's item: 0 "Spline", 1 "Arcs"; nothing (keep) for a
// text of 3 characters or fewer.
std::optional<int> ToothCreationItem(const std::string& read);

// The manufacturing method (0 hobbing, 1 full involute, 2 hobbing with a
// full radius) for a stored text; anything else is hobbing.
int ManufacturingMethodOf(const std::string& read);
// The word stored for a method.
const char* ManufacturingMethodWord(int method);

// The number a stored policy or limit reads as; 0 when it is not a number.
double StoredNumber(const std::string& read);
// A policy or limit as stored: the number with a leading blank when it is
// 0 or more (" 2", " 20").
std::string StoredNumberText(int value);

}  // namespace rovindel
