// Whole builds as `rovindel build` makes them (the design file read and
// checked, the part built, its files written), of each kind plain and with
// its mounting, in one run with the plain 100- and 300-tooth spur gears as
// the yardstick. The designs are the examples edited as a designer edits
// one: the spur gears with a plain 20 mm bore, and with that bore, its
// keyway, a hub and its set screw; the helical gear with its hub too; the
// bevel gears and the worm set with a keyed bore; the sprocket and the
// timing pulley with a keyed bore, a hub and a set screw. Each mounted part should cost at most one and a half
// times the same part plain. The CPU time is the whole process's: the
// kernel intersects faces and checks them on several threads.
#include <filesystem>
#include <string>

#include "edited_design_build.h"

namespace rovindel {
namespace {

// The example with the values given, each as the file writes it.
std::string ExampleWith(const std::string& example, const Values& values) {
  return DesignWith(std::filesystem::path(ROVINDEL_EXAMPLES) / example, values);
}

Values Teeth(int teeth) { return {{"Gear Number of Teeth", " " + std::to_string(teeth) + " "}}; }

Values Keyed(Values values, const std::string& bore, int style) {
  values.insert(values.end(), {{"Bore", "\"" + bore + "\""}, {"MountingStyle", " " + std::to_string(style) + " "}});
  return values;
}

Values WithHub(Values values, const std::string& diameter, const std::string& projection, const std::string& fillet) {
  values.insert(values.end(), {{"SetScrew", "\"Yes\""},
                               {"HubSide1", "\"Yes\""},
                               {"HubDiameter1", "\"" + diameter + "\""},
                               {"HubProjection1", "\"" + projection + "\""},
                               {"Fillet1", "\"" + fillet + "\""}});
  return values;
}

Values MountedSpur(int teeth) {
  Values values = WithHub(Keyed(Teeth(teeth), "20.000000mm", 3), "40.0000mm", "15.0000mm", "2.0000mm");
  values.push_back({"SpurGearHub1", "\" 1 \""});
  return values;
}

Values MountedHelical() {
  Values values = WithHub(Keyed({}, "1.000000in", 1), "2.5000in", "0.7500in", "0.0625in");
  values.push_back({"SpurGearHub1", "\" 1 \""});
  return values;
}

void BM_Build(benchmark::State& state, const std::string& example, const Values& values) {
  BuildEachIteration(state, ExampleWith(example, values));
}

#define MOUNTING_BENCHMARK(name, example, values) \
  BENCHMARK_CAPTURE(BM_Build, name, example, values)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)

MOUNTING_BENCHMARK(Spur100, "spur_gear.rvd", Teeth(100));
MOUNTING_BENCHMARK(Spur100Bore, "spur_gear.rvd", Keyed(Teeth(100), "20.000000mm", 0));
MOUNTING_BENCHMARK(Spur100Mounted, "spur_gear.rvd", MountedSpur(100));
MOUNTING_BENCHMARK(Spur300, "spur_gear.rvd", Teeth(300));
MOUNTING_BENCHMARK(Spur300Bore, "spur_gear.rvd", Keyed(Teeth(300), "20.000000mm", 0));
MOUNTING_BENCHMARK(Spur300Mounted, "spur_gear.rvd", MountedSpur(300));
MOUNTING_BENCHMARK(Helical, "helical_gear.rvd", Values{});
MOUNTING_BENCHMARK(HelicalKeyed, "helical_gear.rvd", Keyed({}, "1.000000in", 1));
MOUNTING_BENCHMARK(HelicalMounted, "helical_gear.rvd", MountedHelical());
MOUNTING_BENCHMARK(StraightBevelGear, "straight_bevel_gear.rvd", Values{});
MOUNTING_BENCHMARK(StraightBevelGearKeyed, "straight_bevel_gear.rvd", Keyed({}, "0.750000in", 1));
MOUNTING_BENCHMARK(SpiralBevelPinion, "spiral_bevel_pinion.rvd", Values{});
MOUNTING_BENCHMARK(SpiralBevelPinionKeyed, "spiral_bevel_pinion.rvd", Keyed({}, "12.000000mm", 3));
MOUNTING_BENCHMARK(WormSet, "worm_set.rvd", Values{});
MOUNTING_BENCHMARK(WormSetKeyed, "worm_set.rvd", Keyed({}, "0.750000in", 1));
MOUNTING_BENCHMARK(Sprocket, "ansi_sprocket.rvd", Values{});
MOUNTING_BENCHMARK(SprocketMounted, "ansi_sprocket.rvd",
                   WithHub(Keyed({}, "0.750000in", 1), "1.5000in", "0.5000in", "0.0600in"));
MOUNTING_BENCHMARK(TimingPulley, "timing_pulley.rvd", Keyed({}, "0.000000in", 0));
MOUNTING_BENCHMARK(TimingPulleyMounted, "timing_pulley.rvd",
                   WithHub(Keyed({}, "0.500000in", 1), "1.0000in", "0.5000in", "0.0300in"));

}  // namespace
}  // namespace rovindel
