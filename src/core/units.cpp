#include "core/units.h"

#include <array>

#include "support/number_format.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

// Rows from, columns to, both in the order of kUnitTexts: each pair of units
// has one factor, multiplied one way and divided the other. Inches go into
// feet as every formula takes them, times the foot's units per inch, so a
// length converted and one worked out in feet are the same double.
enum class Op { None, Multiply, Divide };
struct Conversion {
  Op op;
  double factor;
};
constexpr std::array<std::string_view, 5> kUnitTexts = {"mm", "cm", "m ", "in", "ft"};
constexpr Conversion kConversions[5][5] = {
    {{Op::None, 1}, {Op::Divide, 10}, {Op::Divide, 1000}, {Op::Divide, 25.4}, {Op::Divide, 25.4 * 12}},
    {{Op::Multiply, 10}, {Op::None, 1}, {Op::Divide, 100}, {Op::Divide, 2.54}, {Op::Divide, 2.54 * 12}},
    {{Op::Multiply, 1000}, {Op::Multiply, 100}, {Op::None, 1}, {Op::Divide, 0.0254}, {Op::Divide, 0.0254 * 12}},
    {{Op::Multiply, 25.4}, {Op::Multiply, 2.54}, {Op::Multiply, 0.0254}, {Op::None, 1}, {Op::Multiply, 1.0 / 12}},
    {{Op::Multiply, 25.4 * 12}, {Op::Multiply, 2.54 * 12}, {Op::Multiply, 0.0254 * 12}, {Op::Multiply, 12},
     {Op::None, 1}},
};

}  // namespace

int UnitPosition(std::string_view unit) {
  for (size_t i = 0; i < kUnitTexts.size(); ++i)
    if (kUnitTexts[i] == unit) return static_cast<int>(i);
  return -1;
}

double ConvertLength(double value, int from, int to) {
  if (from < 0 || to < 0 || from >= static_cast<int>(kUnitTexts.size()) || to >= static_cast<int>(kUnitTexts.size()))
    return value;
  const Conversion c = kConversions[from][to];
  switch (c.op) {
    case Op::Multiply:
      return value * c.factor;
    case Op::Divide:
      return value / c.factor;
    case Op::None:
      break;
  }
  return value;
}

double ConvertLength(double value, const UnitSystem& from, const UnitSystem& to) {
  return ConvertLength(value, UnitPosition(from.strUnit), UnitPosition(to.strUnit));
}

UnitSystem UnitSystemForIndex(int32_t index) {
  // The inch and foot factors are divisions, not stored decimals, so that a
  // round trip through metres gives back the same digits.
  switch (index) {
    case 1:
      return {100, 2.54, "cm", "#0.0000"};
    case 2:
      return {1, 0.0254, "m ", "#0.0000"};
    case 3:
      return {1 / 0.0254, 1, "in", "#0.0000"};
    case 4:
    case 5:
      return {1 / 0.0254 / 12, 1.0 / 12, "ft", "#0.0000"};
    default:
      return {1000, kMillimetresPerInch, "mm", "##0.0000"};
  }
}

}  // namespace rovindel
