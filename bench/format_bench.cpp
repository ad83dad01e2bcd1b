// Every displayed value of a page refresh goes through a format mask.
#include <benchmark/benchmark.h>

#include "support/number_format.h"

static void BM_FormatLength(benchmark::State& state) {
  double value = 12.345678;
  for (auto _ : state) {
    benchmark::DoNotOptimize(rovindel::FormatNumber(value, "##0.0000"));
    value += 0.001;
  }
}
BENCHMARK(BM_FormatLength);

static void BM_NumberText(benchmark::State& state) {
  double value = 0.25;
  for (auto _ : state) {
    benchmark::DoNotOptimize(rovindel::NumberText(value));
    value += 0.5;
  }
}
BENCHMARK(BM_NumberText);
