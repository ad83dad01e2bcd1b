// The solves the spur information window runs when a centre distance is
// committed: each must stay far below a millisecond so the commit never lags.
#include <benchmark/benchmark.h>

#include "core/center_distance_solves.h"
#include "core/units.h"

namespace rovindel {
namespace {

void BM_PinionModificationForCenterDistance(benchmark::State& state) {
  double center = 56.0;
  for (auto _ : state) {
    center = center < 57 ? center + 0.001 : 56.0;
    benchmark::DoNotOptimize(SolvePinionForCenterDistance(20, kMillimetresPerInch / 3, 12, 24, 4.712, center,
                                                          kMillimetresPerInch));
  }
}
BENCHMARK(BM_PinionModificationForCenterDistance);

void BM_HelixAngleForCenterDistance(benchmark::State& state) {
  double center = 2.3;
  for (auto _ : state) {
    center = center < 2.6 ? center + 0.0001 : 2.3;
    benchmark::DoNotOptimize(HelixAngleForCenterDistance(18, 28, 10, center));
  }
}
BENCHMARK(BM_HelixAngleForCenterDistance);

}  // namespace
}  // namespace rovindel
