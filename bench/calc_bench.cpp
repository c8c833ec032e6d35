// Calculate on three typical inputs against the floor: the same number of
// relaxation passes doing only a pass's own arithmetic and libm calls.
#include <benchmark/benchmark.h>

#include "catalogue_inputs.h"
#include "colebrook.h"
#include "form_behaviour.h"
#include "pressure_loss.h"
#include "size_preview.h"

namespace {

CalcInputs Inputs(std::size_t fluid, std::size_t type, std::size_t size, double flow,
                  std::int64_t temperatureCount) {
  return CatalogueInputs(fluid, type, size, flow, Fixed4::FromCount(temperatureCount), Fixed4::FromWhole(10));
}

// The start-up inputs: 317 passes.
const CalcInputs kStartUp = Inputs(4, 1, 2, 0.6, 400000);
// Water in corrugated DN16 at 0 degrees, just above Re 2320: the slowest case, 437 passes.
const CalcInputs kWorst = Inputs(0, 1, 0, 0.1913742584689124, 0);
// Laminar: no relaxation at all.
const CalcInputs kLaminar = Inputs(6, 0, 0, 0.05, 0);

void RunCalculate(benchmark::State& state, const CalcInputs& in) {
  const int passes = Calculate(in, ",").Passes;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    benchmark::DoNotOptimize(Calculate(in, ","));
  }
  state.counters["passes"] = passes;
}

void BM_Calculate_StartUp(benchmark::State& state) { RunCalculate(state, kStartUp); }
void BM_Calculate_Worst(benchmark::State& state) { RunCalculate(state, kWorst); }
void BM_Calculate_Laminar(benchmark::State& state) { RunCalculate(state, kLaminar); }

// The relaxation's own passes without the convergence test, repeated a fixed
// number of times: the same RelaxColebrook the calculation runs.
void BM_Floor(benchmark::State& state) {
  const auto passes = state.range(0);
  const double re = 4117.3049;
  const double roughnessTerm = ColebrookRoughnessTerm(15.0);
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    float lambda = 0.0394488F;
    benchmark::DoNotOptimize(lambda);
    for (std::int64_t i = 0; i < passes; ++i) {
      lambda = RelaxColebrook(lambda, re, roughnessTerm).lambda;
    }
    benchmark::DoNotOptimize(lambda);
  }
  state.counters["passes"] = static_cast<double>(passes);
}

// The opened size list's preview for the pipe type with the most sizes
// (copper, 12) at the start-up fluid, flow and temperature: one Calculate a
// size, to be read against BM_Calculate_StartUp.
void BM_PreviewSizes_Copper(benchmark::State& state) {
  const PipeType& copper = PipeTypes()[0];
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    benchmark::DoNotOptimize(
        PreviewSizes(kStartUp.fluid, 0, {}, kStartUp.Temperature, kStartUp.FlowRate, ","));
  }
  state.counters["sizes"] = static_cast<double>(copper.sizes.size());
}

// Calculate as the window performs it, on the start-up inputs as typed:
// reading the texts, the calculation, the rows' texts and the record. The
// web page's Calculate (bench/web_figures.py) does the same in WebAssembly.
void BM_FormCalculate_StartUp(benchmark::State& state) {
  FormBehaviour form(",");
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    benchmark::DoNotOptimize(form.Calculate({4, 1, 2, "40", "0,6", "10", ""}));
  }
}

}  // namespace

BENCHMARK(BM_Calculate_StartUp);
BENCHMARK(BM_FormCalculate_StartUp);
BENCHMARK(BM_PreviewSizes_Copper);
BENCHMARK(BM_Floor)->Arg(317);
BENCHMARK(BM_Calculate_Worst);
BENCHMARK(BM_Floor)->Arg(437);
BENCHMARK(BM_Calculate_Laminar);

BENCHMARK_MAIN();
