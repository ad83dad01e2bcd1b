/*
 * Works out the addendum, dedendum, tooth thickness and fillet radius of a pinion and its internal
 * gear. Two sources fill the same InternalFactors record with values for a pitch of 1: tables by
 * tooth count, or standard proportions shifted by the entered addendum modifications.
 * InternalGearProportions chooses between them by the program's modification mode, then scales by
 * the units per inch over the pitch. Each completed call writes both members' thicknesses into the
 * spur record but hands back the addendum and dedendum of one member, so getting both takes two
 * calls that differ in isGear.
 */
#include "core/internal_gear_proportions.h"

#include <array>

#include "core/addendum_modification.h"
#include "core/angle_functions.h"
#include "core/checked_arithmetic.h"
#include "core/tooth_proportion_controls.h"
#include "core/tooth_proportion_factors.h"
#include "program/program.h"

namespace rovindel {

namespace {

// Internal-set proportions of the 20 degree coarse- and fine-pitch forms:
// pinion addendum, gear addendum, pinion circular thickness and pinion
// dedendum by pinion tooth count, for internal gears of 28 teeth or more.
// The gear's thickness is the rest of the circular pitch.
constexpr std::array<InternalPinionRow, 12> kPinionTable{{
    {5, 1.458f, 0.259f, 2.0858f, 0.4494f},
    {6, 1.479f, 0.29f, 2.0555f, 0.491f},
    {7, 1.5f, 0.321f, 2.0253f, 0.5326f},
    {8, 1.521f, 0.352f, 1.995f, 0.5742f},
    {9, 1.541f, 0.383f, 1.9647f, 0.6158f},
    {10, 1.5f, 0.414f, 1.9344f, 0.6574f},
    {11, 1.458f, 0.445f, 1.9042f, 0.699f},
    {12, 1.416f, 0.476f, 1.8739f, 0.7406f},
    {13, 1.375f, 0.507f, 1.8436f, 0.7822f},
    {14, 1.333f, 0.538f, 1.8133f, 0.8238f},
    {15, 1.292f, 0.569f, 1.7831f, 0.8654f},
    {16, 1.25f, 0.6f, 1.7528f, 0.907f},
}};

// The same forms' dedendum of the internal gear: rows by gear tooth count
// 28 to 99 and then 100 and more, columns by pinion tooth count 5 to 15 and
// then 16 and more.
constexpr int16_t kLastGearRow = 100;
constexpr int16_t kLastPinionColumn = 16;
// Read by position, not by search: the row is the gear teeth less 28 and the column the pinion
// teeth less 5, so both must stay consecutive. Counts of 100 and 16 land on the last ones, row 72
// and column 11; a longer table needs kLastGearRow and kLastPinionColumn moved with it.
constexpr std::array<std::array<float, 12>, 73> kGearDedendum{{
    {1.806f, 1.778f, 1.749f, 1.721f, 1.691f, 1.662f, 1.631f, 1.601f, 1.57f, 1.538f, 1.505f, 1.472f},  // 28
    {1.812f, 1.784f, 1.755f, 1.726f, 1.696f, 1.666f, 1.635f, 1.604f, 1.573f, 1.541f, 1.507f, 1.474f},  // 29
    {1.818f, 1.789f, 1.76f, 1.73f, 1.7f, 1.67f, 1.639f, 1.607f, 1.575f, 1.543f, 1.509f, 1.475f},  // 30
    {1.823f, 1.794f, 1.765f, 1.734f, 1.704f, 1.673f, 1.642f, 1.61f, 1.577f, 1.545f, 1.511f, 1.477f},  // 31
    {1.828f, 1.799f, 1.769f, 1.738f, 1.707f, 1.676f, 1.645f, 1.612f, 1.579f, 1.547f, 1.513f, 1.478f},  // 32
    {1.833f, 1.803f, 1.773f, 1.742f, 1.71f, 1.679f, 1.647f, 1.614f, 1.581f, 1.549f, 1.514f, 1.479f},  // 33
    {1.837f, 1.807f, 1.776f, 1.745f, 1.713f, 1.682f, 1.649f, 1.616f, 1.583f, 1.55f, 1.515f, 1.48f},  // 34
    {1.841f, 1.811f, 1.78f, 1.748f, 1.716f, 1.684f, 1.651f, 1.618f, 1.585f, 1.551f, 1.516f, 1.481f},  // 35
    {1.845f, 1.814f, 1.783f, 1.751f, 1.719f, 1.686f, 1.653f, 1.62f, 1.586f, 1.552f, 1.517f, 1.481f},  // 36
    {1.849f, 1.817f, 1.786f, 1.754f, 1.722f, 1.688f, 1.655f, 1.622f, 1.588f, 1.553f, 1.518f, 1.482f},  // 37
    {1.852f, 1.82f, 1.788f, 1.756f, 1.724f, 1.69f, 1.657f, 1.623f, 1.589f, 1.554f, 1.519f, 1.483f},  // 38
    {1.855f, 1.823f, 1.791f, 1.759f, 1.726f, 1.692f, 1.659f, 1.625f, 1.59f, 1.555f, 1.519f, 1.483f},  // 39
    {1.858f, 1.825f, 1.793f, 1.761f, 1.728f, 1.694f, 1.66f, 1.626f, 1.591f, 1.556f, 1.52f, 1.484f},  // 40
    {1.861f, 1.828f, 1.796f, 1.763f, 1.73f, 1.696f, 1.662f, 1.627f, 1.592f, 1.557f, 1.521f, 1.484f},  // 41
    {1.863f, 1.83f, 1.798f, 1.765f, 1.731f, 1.697f, 1.664f, 1.628f, 1.593f, 1.557f, 1.521f, 1.485f},  // 42
    {1.866f, 1.833f, 1.8f, 1.767f, 1.733f, 1.699f, 1.665f, 1.629f, 1.594f, 1.558f, 1.522f, 1.485f},  // 43
    {1.868f, 1.835f, 1.802f, 1.768f, 1.734f, 1.7f, 1.666f, 1.63f, 1.595f, 1.559f, 1.523f, 1.486f},  // 44
    {1.87f, 1.837f, 1.804f, 1.77f, 1.736f, 1.702f, 1.667f, 1.631f, 1.596f, 1.56f, 1.523f, 1.486f},  // 45
    {1.872f, 1.839f, 1.805f, 1.771f, 1.737f, 1.703f, 1.668f, 1.632f, 1.597f, 1.56f, 1.523f, 1.487f},  // 46
    {1.876f, 1.841f, 1.807f, 1.773f, 1.739f, 1.704f, 1.669f, 1.633f, 1.597f, 1.561f, 1.524f, 1.487f},  // 47
    {1.876f, 1.842f, 1.808f, 1.774f, 1.74f, 1.705f, 1.67f, 1.634f, 1.598f, 1.561f, 1.524f, 1.487f},  // 48
    {1.878f, 1.844f, 1.81f, 1.776f, 1.741f, 1.706f, 1.671f, 1.634f, 1.598f, 1.562f, 1.525f, 1.488f},  // 49
    {1.879f, 1.845f, 1.811f, 1.777f, 1.742f, 1.707f, 1.671f, 1.636f, 1.599f, 1.563f, 1.526f, 1.488f},  // 50
    {1.881f, 1.847f, 1.813f, 1.778f, 1.743f, 1.708f, 1.672f, 1.637f, 1.6f, 1.563f, 1.526f, 1.488f},  // 51
    {1.882f, 1.848f, 1.814f, 1.779f, 1.744f, 1.709f, 1.673f, 1.638f, 1.6f, 1.564f, 1.527f, 1.489f},  // 52
    {1.884f, 1.85f, 1.815f, 1.78f, 1.745f, 1.71f, 1.674f, 1.639f, 1.601f, 1.564f, 1.527f, 1.489f},  // 53
    {1.885f, 1.851f, 1.816f, 1.781f, 1.746f, 1.71f, 1.674f, 1.639f, 1.601f, 1.565f, 1.527f, 1.489f},  // 54
    {1.887f, 1.852f, 1.817f, 1.782f, 1.747f, 1.711f, 1.675f, 1.64f, 1.602f, 1.565f, 1.527f, 1.489f},  // 55
    {1.888f, 1.853f, 1.818f, 1.783f, 1.748f, 1.712f, 1.675f, 1.64f, 1.602f, 1.565f, 1.528f, 1.49f},  // 56
    {1.89f, 1.854f, 1.819f, 1.784f, 1.749f, 1.713f, 1.676f, 1.641f, 1.603f, 1.566f, 1.528f, 1.49f},  // 57
    {1.891f, 1.855f, 1.82f, 1.785f, 1.75f, 1.714f, 1.677f, 1.641f, 1.603f, 1.566f, 1.528f, 1.49f},  // 58
    {1.892f, 1.857f, 1.821f, 1.786f, 1.75f, 1.715f, 1.677f, 1.642f, 1.604f, 1.567f, 1.529f, 1.49f},  // 59
    {1.893f, 1.858f, 1.822f, 1.787f, 1.751f, 1.715f, 1.678f, 1.642f, 1.604f, 1.567f, 1.529f, 1.49f},  // 60
    {1.894f, 1.859f, 1.823f, 1.788f, 1.752f, 1.716f, 1.679f, 1.643f, 1.605f, 1.568f, 1.53f, 1.491f},  // 61
    {1.895f, 1.86f, 1.824f, 1.789f, 1.752f, 1.716f, 1.679f, 1.643f, 1.605f, 1.568f, 1.53f, 1.491f},  // 62
    {1.896f, 1.861f, 1.825f, 1.79f, 1.753f, 1.717f, 1.68f, 1.643f, 1.605f, 1.568f, 1.53f, 1.491f},  // 63
    {1.897f, 1.862f, 1.825f, 1.79f, 1.754f, 1.717f, 1.68f, 1.644f, 1.606f, 1.568f, 1.53f, 1.491f},  // 64
    {1.898f, 1.863f, 1.826f, 1.791f, 1.754f, 1.718f, 1.681f, 1.644f, 1.606f, 1.568f, 1.53f, 1.491f},  // 65
    {1.899f, 1.863f, 1.827f, 1.791f, 1.754f, 1.718f, 1.681f, 1.644f, 1.606f, 1.569f, 1.531f, 1.491f},  // 66
    {1.9f, 1.864f, 1.828f, 1.792f, 1.755f, 1.719f, 1.682f, 1.645f, 1.607f, 1.569f, 1.531f, 1.491f},  // 67
    {1.901f, 1.865f, 1.829f, 1.793f, 1.756f, 1.719f, 1.682f, 1.645f, 1.607f, 1.569f, 1.531f, 1.492f},  // 68
    {1.902f, 1.866f, 1.83f, 1.794f, 1.757f, 1.72f, 1.683f, 1.645f, 1.607f, 1.569f, 1.531f, 1.492f},  // 69
    {1.903f, 1.866f, 1.83f, 1.794f, 1.757f, 1.72f, 1.683f, 1.645f, 1.607f, 1.569f, 1.531f, 1.492f},  // 70
    {1.904f, 1.867f, 1.831f, 1.795f, 1.758f, 1.721f, 1.684f, 1.646f, 1.608f, 1.57f, 1.532f, 1.492f},  // 71
    {1.905f, 1.868f, 1.832f, 1.795f, 1.758f, 1.721f, 1.684f, 1.646f, 1.608f, 1.57f, 1.532f, 1.492f},  // 72
    {1.905f, 1.869f, 1.832f, 1.796f, 1.759f, 1.722f, 1.685f, 1.646f, 1.608f, 1.57f, 1.532f, 1.492f},  // 73
    {1.906f, 1.869f, 1.833f, 1.796f, 1.759f, 1.722f, 1.685f, 1.646f, 1.608f, 1.57f, 1.532f, 1.492f},  // 74
    {1.906f, 1.87f, 1.833f, 1.797f, 1.759f, 1.723f, 1.685f, 1.647f, 1.608f, 1.57f, 1.532f, 1.493f},  // 75
    {1.907f, 1.871f, 1.834f, 1.797f, 1.76f, 1.723f, 1.686f, 1.647f, 1.609f, 1.571f, 1.532f, 1.493f},  // 76
    {1.907f, 1.871f, 1.834f, 1.798f, 1.76f, 1.723f, 1.686f, 1.648f, 1.609f, 1.571f, 1.532f, 1.493f},  // 77
    {1.908f, 1.872f, 1.835f, 1.798f, 1.761f, 1.724f, 1.687f, 1.648f, 1.609f, 1.571f, 1.532f, 1.493f},  // 78
    {1.908f, 1.872f, 1.835f, 1.799f, 1.761f, 1.724f, 1.687f, 1.648f, 1.609f, 1.571f, 1.532f, 1.493f},  // 79
    {1.909f, 1.873f, 1.836f, 1.799f, 1.761f, 1.724f, 1.687f, 1.648f, 1.609f, 1.571f, 1.532f, 1.494f},  // 80
    {1.91f, 1.874f, 1.836f, 1.8f, 1.762f, 1.725f, 1.688f, 1.649f, 1.61f, 1.572f, 1.533f, 1.494f},  // 81
    {1.911f, 1.874f, 1.837f, 1.8f, 1.762f, 1.725f, 1.688f, 1.649f, 1.61f, 1.572f, 1.533f, 1.494f},  // 82
    {1.911f, 1.875f, 1.837f, 1.801f, 1.763f, 1.725f, 1.688f, 1.649f, 1.61f, 1.572f, 1.533f, 1.494f},  // 83
    {1.912f, 1.875f, 1.837f, 1.801f, 1.763f, 1.726f, 1.688f, 1.649f, 1.61f, 1.572f, 1.533f, 1.494f},  // 84
    {1.912f, 1.876f, 1.838f, 1.802f, 1.763f, 1.726f, 1.688f, 1.649f, 1.61f, 1.572f, 1.533f, 1.494f},  // 85
    {1.913f, 1.876f, 1.838f, 1.802f, 1.764f, 1.726f, 1.689f, 1.65f, 1.611f, 1.573f, 1.533f, 1.494f},  // 86
    {1.913f, 1.877f, 1.839f, 1.802f, 1.764f, 1.727f, 1.689f, 1.65f, 1.611f, 1.573f, 1.533f, 1.494f},  // 87
    {1.914f, 1.877f, 1.839f, 1.803f, 1.764f, 1.727f, 1.689f, 1.65f, 1.611f, 1.573f, 1.533f, 1.494f},  // 88
    {1.915f, 1.878f, 1.84f, 1.803f, 1.765f, 1.727f, 1.689f, 1.65f, 1.611f, 1.573f, 1.533f, 1.494f},  // 89
    {1.915f, 1.878f, 1.84f, 1.803f, 1.765f, 1.727f, 1.689f, 1.65f, 1.611f, 1.573f, 1.533f, 1.494f},  // 90
    {1.916f, 1.879f, 1.841f, 1.804f, 1.766f, 1.728f, 1.69f, 1.651f, 1.612f, 1.574f, 1.534f, 1.494f},  // 91
    {1.916f, 1.879f, 1.841f, 1.804f, 1.766f, 1.728f, 1.69f, 1.651f, 1.612f, 1.574f, 1.534f, 1.494f},  // 92
    {1.917f, 1.88f, 1.842f, 1.804f, 1.766f, 1.728f, 1.69f, 1.651f, 1.612f, 1.574f, 1.534f, 1.494f},  // 93
    {1.917f, 1.88f, 1.842f, 1.805f, 1.767f, 1.729f, 1.69f, 1.651f, 1.612f, 1.574f, 1.534f, 1.494f},  // 94
    {1.918f, 1.88f, 1.842f, 1.805f, 1.767f, 1.729f, 1.69f, 1.651f, 1.612f, 1.574f, 1.534f, 1.494f},  // 95
    {1.918f, 1.881f, 1.843f, 1.805f, 1.767f, 1.729f, 1.691f, 1.652f, 1.613f, 1.574f, 1.534f, 1.494f},  // 96
    {1.919f, 1.881f, 1.843f, 1.805f, 1.767f, 1.729f, 1.691f, 1.652f, 1.613f, 1.574f, 1.534f, 1.494f},  // 97
    {1.919f, 1.881f, 1.843f, 1.805f, 1.767f, 1.729f, 1.691f, 1.652f, 1.613f, 1.574f, 1.534f, 1.494f},  // 98
    {1.92f, 1.882f, 1.844f, 1.806f, 1.768f, 1.73f, 1.691f, 1.652f, 1.613f, 1.574f, 1.534f, 1.494f},  // 99
    {1.921f, 1.882f, 1.844f, 1.806f, 1.768f, 1.73f, 1.691f, 1.652f, 1.613f, 1.574f, 1.534f, 1.495f},  // 100+
}};

// Both are factors for a pitch of 1; their difference, 0.25, is the clearance.
constexpr float kStandardAddendumCoef = 1.0f;
constexpr float kStandardDedendumCoef = 1.25f;

}  // namespace

std::span<const InternalPinionRow> InternalPinionTable() { return kPinionTable; }

// 0 marks a count below the table. It can't be mistaken for an entry, since the smallest of those
// is 1.472.
float InternalGearDedendumFactor(int16_t n1, int16_t n2) {
  if (n1 < kInternalSmallestPinion || n2 < kInternalSmallestGear) return 0;
  // Large counts are held at the last column and row before the subtraction: 20 pinion and 40 gear
  // teeth read column 11 of row 12, which is 1.484.
  const int column = (n1 > kLastPinionColumn ? kLastPinionColumn : n1) - kInternalSmallestPinion;
  const int row = (n2 > kLastGearRow ? kLastGearRow : n2) - kInternalSmallestGear;
  return kGearDedendum[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

// 10 pinion and 30 gear teeth give addenda 1.5 and 0.414, dedenda 0.6574 and 1.67, and thicknesses
// 1.9344 and 1.2072. Beyond the lower limit, the gear count affects only the gear's dedendum.
InternalFactors InternalAutomaticFactors(int16_t n1, int16_t n2) {
  if (n1 < kInternalSmallestPinion || n2 < kInternalSmallestGear) {
    // Counts below the tables still get proportions: with no modification both members have
    // addendum 1, dedendum 1.25 and thickness 1.5708. The tangent can be 0 because it is
    // multiplied by a zero modification. The flag tells the caller that these are not table
    // values.
    InternalFactors standard = InternalManualFactors(0, 0, 0);
    standard.outOfTable = true;
    return standard;
  }
  const int16_t last = kPinionTable.back().pinionTeeth;
  // The index is the count less the smallest, which holds only while the rows are consecutive. 17
  // teeth or more use the row for 16, index 11.
  const InternalPinionRow& row = kPinionTable[static_cast<size_t>((n1 > last ? last : n1) - kInternalSmallestPinion)];
  // Set by position, with the dedenda before the thicknesses, whereas a table row holds the
  // thickness first. Swapping two values would still compile.
  return {row.pinionAddendum,
          row.gearAddendum,
          row.pinionDedendum,
          InternalGearDedendumFactor(n1, n2),
          row.pinionThickness,
          static_cast<float>(kPi - row.pinionThickness),
          false};
}

// m1 and m2 are factors at a pitch of 1, not lengths. Each adds to its member's addendum what it
// takes from the dedendum, so the whole depth stays 2.25. With m1 0.25 at 20 degrees the pinion
// gets addendum 1.25, dedendum 1.0 and thickness 1.7528. The two thicknesses add up to pi only
// when m1 and m2 cancel or tanPhi is 0.
InternalFactors InternalManualFactors(double m1, double m2, double tanPhi) {
  return {static_cast<float>(kStandardAddendumCoef + m1),
          static_cast<float>(kStandardAddendumCoef + m2),
          static_cast<float>(kStandardDedendumCoef - m1),
          static_cast<float>(kStandardDedendumCoef - m2),
          static_cast<float>(2 * m1 * tanPhi + kPi / 2),
          static_cast<float>(2 * m2 * tanPhi + kPi / 2),
          false};
}

// pitch must not be 0, as several lengths below are divided by it directly. In the thickness,
// backlash and modification arrays, index 1 is the pinion and 2 the gear.
void InternalGearProportions(Program& program, int16_t n1, int16_t n2, double pitch, double& addendum,
                             double& dedendum, double& filletRadius, bool isGear) {
  SpurDesign& spur = program.design.spur;
  const double upi = program.design.units.UnitsPerInch;
  spur.MinPinionTeeth = kInternalSmallestPinion;
  spur.MinGearTeeth = kInternalSmallestGear;
  spur.AddendumCoef[2] = kStandardAddendumCoef;
  spur.ClearanceCoef[2] = kStandardDedendumCoef - kStandardAddendumCoef;
  // A factor over the pitch is in inches, and upi turns it into design units: 1 at pitch 10 with
  // 25.4 units per inch is 2.54.
  spur.StandardAddendum = Divide(spur.AddendumCoef[2], spur.NormalDiametralPitch) * upi;
  // Plain division will do here, because the checked one above has already stopped on a zero
  // normal pitch.
  spur.StandardDedendum = (spur.ClearanceCoef[2] + spur.AddendumCoef[2]) / spur.NormalDiametralPitch * upi;
  spur.FilletCoeff[2] = 0.3;
  filletRadius = spur.FilletCoeff[2] / pitch * upi;
  SetProportionCoefficients(spur, spur.AddendumCoef[2], spur.ClearanceCoef[2], spur.FilletCoeff[2]);

  InternalFactors f{};
  if (AllowModification(program) == ModificationMode::Manual) {
    // The stored modifications are lengths, so the scaling is undone to get factors: 0.635 at
    // pitch 10 with 25.4 units per inch is 0.25.
    f = InternalManualFactors(Divide(spur.AddendumModification[1] * pitch, upi),
                              Divide(spur.AddendumModification[2] * pitch, upi), TanPressureAngle(spur));
  } else {
    f = InternalAutomaticFactors(n1, n2);
    // Only this branch looks at the tooth counts, so only here can they fall outside the tables.
    // The flag is inverted: true means the tables cover them.
    ColorToothCountBoxes(program, !f.outOfTable);
  }
  // The gear's addendum goes first. The manual branch has read AddendumModification by now, so a
  // change made to it in this call can't alter the factors.
  SetAddendumModification(program, f.gearAddendum, f.pinionAddendum, pitch);

  // The product is rounded to single precision before the division by pitch; without the cast,
  // results could differ from about the eighth digit.
  const auto scaled = [upi](float factor) { return static_cast<float>(factor * upi); };
  const double tp = scaled(f.pinionThickness) / pitch;
  const double tg = scaled(f.gearThickness) / pitch;
  // Backlash comes off in the normal plane, and dividing by the helix cosine then gives the
  // transverse thickness. A pinion thickness of 0.17528 with backlash 0.002 leaves 0.17328 normal
  // and, at a 30 degree helix, 0.2001 transverse. CosHelixAngle must already match the helix
  // angle.
  spur.ToothThickness[2] = Divide(tg - spur.Backlash[2], spur.CosHelixAngle);
  spur.ToothThickness[1] = Divide(tp - spur.Backlash[1], spur.CosHelixAngle);
  spur.NormalToothThickness[2] = tg - spur.Backlash[2];
  spur.NormalToothThickness[1] = tp - spur.Backlash[1];
  // Backlash plays no part in these two. For 10 and 30 teeth from the tables, at pitch 10 and one
  // unit per inch, the gear gets 0.0414 and 0.167.
  addendum = scaled(isGear ? f.gearAddendum : f.pinionAddendum) / pitch;
  dedendum = scaled(isGear ? f.gearDedendum : f.pinionDedendum) / pitch;
}

}  // namespace rovindel
