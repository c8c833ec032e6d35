// A circuit of N sections, against one of a single section: read from its
// file and calculated (what sorvane-flow --circuit does before it prints),
// and recalculated alone (what an edit costs). The sections take turns
// through the kept worked circuits' sections, with flows varied so that
// the relaxation runs as many passes as typical inputs give.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "circuit.h"
#include "circuit_file.h"

namespace {

Circuit Sample(std::int64_t sections) {
  std::ifstream in(std::string(SORVANE_CIRCUITS_DIR) + "/heating-v1.kor");
  std::stringstream text;
  text << in.rdbuf();
  const Circuit worked = *ReadCircuit(text.str(), "heating-v1.kor").circuit;
  Circuit circuit = worked;
  circuit.sections.clear();
  for (std::int64_t i = 0; i < sections; ++i) {
    Section section = worked.sections[static_cast<std::size_t>(i) % worked.sections.size()];
    if (!section.heat) {
      section.flow = 0.2 + static_cast<double>(i % 40) * 0.05;
    }
    circuit.sections.push_back(section);
  }
  return circuit;
}

void BM_ReadAndCalculate(benchmark::State& state) {
  const std::string text = WriteCircuit(Sample(state.range(0)));
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    const ReadCircuitResult read = ReadCircuit(text, "bench.kor");
    benchmark::DoNotOptimize(CalculateCircuit(*read.circuit));
  }
  state.counters["sections"] = static_cast<double>(state.range(0));
}

void BM_Calculate(benchmark::State& state) {
  const Circuit circuit = Sample(state.range(0));
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    benchmark::DoNotOptimize(CalculateCircuit(circuit));
  }
  state.counters["sections"] = static_cast<double>(state.range(0));
}

}  // namespace

BENCHMARK(BM_ReadAndCalculate)->Arg(1)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Calculate)->Arg(1)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
