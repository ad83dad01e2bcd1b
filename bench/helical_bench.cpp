// Whole builds as `rovindel build` makes them of helical gears beside spur
// gears of as many teeth, each with all its teeth drawn: the helical gear
// example (20 degrees, normal diametral pitch 8, face 1.25 in) beside the
// spur gear example (module 2.5, face 25 mm), and the internal helical gear
// of the golden designs beside the same design with a helix angle of 0,
// each of 45, 100 and 400 teeth. A helical gear, whose tooth space is swept
// once and turned into every place as a spur gear's is cut once, should
// cost at most one and a half times its spur gear.
#include <filesystem>
#include <string>
#include <vector>

#include "edited_design_build.h"

namespace rovindel {
namespace {

namespace fs = std::filesystem;

Values Teeth(int teeth) {
  return {{"Gear Number of Teeth", " " + std::to_string(teeth) + " "}, {"TeethToDraw", "\"" + std::to_string(teeth) + "\""}};
}

void BM_Spur(benchmark::State& state) {
  BuildEachIteration(state, DesignWith(fs::path(ROVINDEL_EXAMPLES) / "spur_gear.rvd", Teeth(static_cast<int>(state.range(0)))));
}

void BM_Helical(benchmark::State& state) {
  BuildEachIteration(state,
                     DesignWith(fs::path(ROVINDEL_EXAMPLES) / "helical_gear.rvd", Teeth(static_cast<int>(state.range(0)))));
}

// The ring reaches 1.5 in past the helical gear's pitch circle, as the
// design's own 45 teeth's does, with a helix angle or without.
Values InternalTeeth(int teeth) {
  constexpr double kTransversePitch = 7.5175409662872;
  Values values = Teeth(teeth);
  values.push_back({"InternalOD", "\"" + std::to_string(teeth / kTransversePitch + 3) + "in\""});
  return values;
}

const fs::path kInternal = fs::path(ROVINDEL_GOLDEN) / "helical_gear-internal.rvd";

void BM_InternalHelical(benchmark::State& state) {
  BuildEachIteration(state, DesignWith(kInternal, InternalTeeth(static_cast<int>(state.range(0)))));
}

// The same ring, straight: its pitch, pressure angle and module are the
// normal ones, and the values only a helical gear has are left out.
void BM_InternalStraight(benchmark::State& state) {
  Values values = InternalTeeth(static_cast<int>(state.range(0)));
  values.insert(values.end(), {{"GearType", " 0 "},
                               {"Helical Angle - Ref", " 0 "},
                               {"Diametral Pitch", " 8 "},
                               {"Pressure Angle", " 20 "},
                               {"Modular Pitch", "\"3.17500\""},
                               {"PitchData", "\"8.0000 Diametral Pitch\""}});
  const std::vector<std::string> helicalOnly{"Axial Tooth Thickness", "Hand of Helix", "Lead", "Pitch Diameter - Ref",
                                             "Base Diameter - Ref", "Actl Circ Tooth THK - Norm at Pitch Dia",
                                             "Measurement Over Balls", "Ball Diameter"};
  BuildEachIteration(state, DesignWith(kInternal, values, helicalOnly));
}

#define GEAR_BENCHMARK(function) \
  BENCHMARK(function)->Arg(45)->Arg(100)->Arg(400)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)

GEAR_BENCHMARK(BM_Spur);
GEAR_BENCHMARK(BM_Helical);
GEAR_BENCHMARK(BM_InternalStraight);
GEAR_BENCHMARK(BM_InternalHelical);

}  // namespace
}  // namespace rovindel
