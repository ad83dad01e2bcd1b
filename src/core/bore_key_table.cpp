#include "core/bore_key_table.h"

#include <cmath>
#include <iterator>

#include "core/table_bound.h"
#include "core/units.h"

namespace rovindel {

namespace {

// A key and set screw by bore range: lower bound excluded, upper included.
// Columns: over, up to, key width, key height, set screw, tap drill, tap.
struct KeyRow {
  double over, upTo, width, height;
  double screw, tapDrill;
  const char* tap;
};

// Inch keys (ANSI B17.1 widths and rectangular heights) with an inch set
// screw, by bore in inches.
constexpr KeyRow kInchKeys[] = {
    {0.3125, 0.4375, 0.09375, 0.09375, 0.19, 0.159, "#10-32 TAP UNF"},
    {0.4375, 0.5625, 0.125, 0.09375, 0.19, 0.159, "#10-32 TAP UNF"},
    {0.5625, 0.875, 0.1875, 0.125, 0.25, 0.213, "1_4-28 TAP UNF"},
    {0.875, 1.25, 0.25, 0.1875, 0.3125, 0.272, "5_16-24 TAP UNF"},
    // The table of the original program gives 0.312 here, not 5/16.
    {1.25, 1.375, 0.312, 0.25, 0.375, 0.332, "3_8-24 TAP UNF"},
    {1.375, 1.75, 0.375, 0.25, 0.375, 0.332, "3_8-24 TAP UNF"},
    {1.75, 2.25, 0.5, 0.375, 0.5, 0.4531, "1_2-20 TAP UNF"},
    {2.25, 2.75, 0.625, 0.4375, 0.5, 0.4531, "1_2-13 TAP UNF"},
    {2.75, 3.25, 0.75, 0.5, 0.625, 0.5528, "5_8-18 TAP UNF"},
    {3.25, 3.75, 0.875, 0.625, 0.75, 0.6688, "3_4-16 TAP UNF"},
    {3.75, 4.5, 1.0, 0.75, 0.75, 0.6688, "3_4-16 TAP UNF"},
    {4.5, 5.5, 1.25, 0.875, 0.875, 0.7822, "7_8-14 TAP UNF"},
    {5.5, 6.5, 1.5, 1.0, 1.0, 0.8918, "1.00-12 TAP UNF"},
    {6.5, 7.5, 1.75, 1.5, 1.0, 0.8918, "1.00-12 TAP UNF"},
    {7.5, 9.0, 2.0, 1.5, 1.0, 0.8918, "1.00-12 TAP UNF"},
    {9.0, 11.0, 2.5, 1.75, 1.0, 0.8918, "1.00-12 TAP UNF"},
};
constexpr double kLargestInchBore = 11.0;

// Metric keys (BS 4235-1 by shaft diameter) with a metric set screw, by bore
// in millimetres. The height is twice the hub keyway depth of the standard,
// so that half of it lies in the hub as for the inch keys.
constexpr KeyRow kMetricKeys[] = {
    {6, 8, 2, 2, 2.5, 2.3, "M2.5x0.45 TAP"},        {8, 10, 3, 2.8, 3.5, 3.2, "M3.5x0.60 TAP"},
    {10, 12, 4, 3.6, 5.0, 4.6, "M5.0x0.80 TAP"},     {12, 17, 5, 4.6, 6.0, 5.6, "M6.0x1.00 TAP"},
    {17, 22, 6, 5.6, 8.0, 7.4, "M8.0x1.25 TAP"},     {22, 30, 8, 6.6, 8.0, 7.4, "M8.0x1.25 TAP"},
    {30, 38, 10, 6.6, 10.0, 9.3, "M10.0x1.50 TAP"},  {38, 44, 12, 6.6, 12.0, 10.4, "M12.0 TAP"},
    {44, 50, 14, 7.6, 12.0, 10.4, "M12.0 TAP"},      {50, 58, 16, 8.6, 12.0, 10.4, "M12.0 TAP"},
    {58, 65, 18, 8.8, 12.0, 10.4, "M12.0 TAP"},      {65, 75, 20, 9.8, 16.0, 14.25, "M16.0 TAP"},
    {75, 85, 22, 10.8, 16.0, 14.25, "M16.0 TAP"},    {85, 95, 25, 10.8, 18.0, 15.75, "M18.0 TAP"},
    {95, 110, 28, 12.8, 18.0, 15.75, "M18.0 TAP"},   {110, 130, 32, 14.8, 18.0, 15.75, "M18.0 TAP"},
    {130, 150, 36, 16.8, 20.0, 17.75, "M20.0 TAP"},  {150, 170, 40, 18.8, 20.0, 17.75, "M20.0 TAP"},
    {170, 200, 45, 20.8, 24.0, 21.25, "M24.0 TAP"},  {200, 230, 50, 22.8, 24.0, 21.25, "M24.0 TAP"},
    {230, 260, 56, 24.8, 24.0, 21.25, "M24.0 TAP"},  {260, 290, 63, 24.8, 24.0, 21.25, "M24.0 TAP"},
    {290, 330, 70, 28.8, 24.0, 21.25, "M24.0 TAP"},  {330, 380, 80, 30.8, 24.0, 21.25, "M24.0 TAP"},
    {380, 440, 90, 34.8, 24.0, 21.25, "M24.0 TAP"},  {440, 500, 100, 39.0, 24.0, 21.25, "M24.0 TAP"},
};
constexpr double kLargestMetricBore = 500;

// The row whose range holds the bore: over its lower bound, up to and with
// its upper, each bound compared as a bound (table_bound.h).
bool InRow(const KeyRow& row, double bore, double perBound) {
  return PastBound(bore, row.over / perBound) && AtMostBound(bore, row.upTo / perBound);
}

const KeyRow* KeyRowOf(double inches) {
  for (const KeyRow& row : kInchKeys)
    if (InRow(row, inches, 1)) return &row;
  return nullptr;
}

void NoKeyAbove(KeyRecord& key) {
  key.SetScrewTap = "n/a";
  key.KeyWidth = 0;
  key.SetScrewDiameter = 0;
  key.SetScrewTapDrill = 0;
}

}  // namespace

void LookUpBoreKey(KeyRecord& key, double BoreDiameter, int16_t MountingStyle, double UnitsPerInch) {
  key.KeyWidth = 0;
  key.SetScrewDiameter = 0;
  const double inches = BoreDiameter / UnitsPerInch;
  using namespace mounting_style;
  if (MountingStyle == kAnsiSquare || MountingStyle == kAnsiRectangular) {
    if (const KeyRow* row = KeyRowOf(inches)) {
      key.KeyWidth = row->width;
      key.SetScrewDiameter = row->screw * UnitsPerInch;
      key.SetScrewTapDrill = row->tapDrill * UnitsPerInch;
      key.SetScrewTap = row->tap;
      if (MountingStyle == kAnsiRectangular) key.KeyHeight = row->height;
    } else if (PastBound(inches, kLargestInchBore)) {
      NoKeyAbove(key);
    }
    if (MountingStyle == kAnsiSquare) key.KeyHeight = key.KeyWidth;
  } else if (MountingStyle == kBritishMetric) {
    // The bounds are divided as the bore was, so a bore typed as exactly a
    // bound in millimetres falls in the lower row, and so does one typed as
    // the bound's inches.
    for (const KeyRow& row : kMetricKeys) {
      if (!InRow(row, inches, kMillimetresPerInch)) continue;
      key.KeyWidth = row.width / kMillimetresPerInch;
      key.KeyHeight = row.height / kMillimetresPerInch;
      key.SetScrewDiameter = row.screw / kMillimetresPerInch * UnitsPerInch;
      key.SetScrewTapDrill = row.tapDrill / kMillimetresPerInch * UnitsPerInch;
      key.SetScrewTap = row.tap;
      break;
    }
    if (PastBound(inches, kLargestMetricBore / kMillimetresPerInch)) NoKeyAbove(key);
  }
}

KeyedBores KeyedBoreRange(int16_t MountingStyle, double UnitsPerInch) {
  using namespace mounting_style;
  if (MountingStyle == kAnsiSquare || MountingStyle == kAnsiRectangular)
    return {std::begin(kInchKeys)->over * UnitsPerInch, kLargestInchBore * UnitsPerInch};
  if (MountingStyle == kBritishMetric)
    return {std::begin(kMetricKeys)->over / kMillimetresPerInch * UnitsPerInch,
            kLargestMetricBore / kMillimetresPerInch * UnitsPerInch};
  return {};
}

double KeyseatDepth(double BoreDiameter, double KeyWidth, double KeyHeight, int16_t MountingStyle,
                    double UnitsPerInch) {
  const double width = KeyWidth * UnitsPerInch, height = KeyHeight * UnitsPerInch;
  if (!(BoreDiameter > width)) return 0;
  if (MountingStyle == mounting_style::kBritishMetric) return BoreDiameter / 2 + height / 2;
  return std::sqrt(BoreDiameter * BoreDiameter - width * width) / 2 + height / 2;
}

}  // namespace rovindel
