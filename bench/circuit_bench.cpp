// A circuit of N sections, against one of a single section: read from its
// file and calculated (what sorvane-flow --circuit does before it prints),
// and recalculated alone (what an edit costs). The sections take turns
// through the kept worked circuits' sections, with flows varied so that
// the relaxation runs as many passes as typical inputs give.
//
// BM_DocumentRecalculate is the edit both faces make through the document:
// the worked heating circuit, grown by N sections of varied flows, switched
// between two fitting data sets (every section's figures and texts made
// again). bench/web_figures.py builds the same circuit the same way in the
// page's WebAssembly module and times the same switch.
#include <benchmark/benchmark.h>

#include <string>

#include "circuit.h"
#include "circuit_document.h"
#include "circuit_file.h"
#include "fittings.h"
#include "worked_circuit.h"

namespace {

Circuit Sample(std::int64_t sections) {
  const Circuit worked = WorkedHeatingCircuit();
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

// The flow of the Nth grown section: 0,20 to 2,15 m³/h by 0,05.
std::string GrownFlow(std::int64_t i) {
  const std::int64_t hundredths = 20 + 5 * (i % 40);
  const std::string fraction = std::to_string(100 + hundredths % 100).substr(1);
  return std::to_string(hundredths / 100) + "," + fraction;
}

void BM_DocumentRecalculate(benchmark::State& state) {
  CircuitDocument document(",", WorkedHeatingCircuit());
  for (std::int64_t i = 0; i < state.range(0); ++i) {
    const std::size_t at = document.AddSection(document.Get().sections.size());
    (void)document.SetCell(at, CircuitColumn::Flow, GrownFlow(i));
  }
  const FittingData data[] = {FittingDataSets()[0].data, FittingDataSets()[1].data};
  int turn = 0;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    document.SetFittingData(data[turn ^= 1]);
    benchmark::DoNotOptimize(document.Figures());
  }
  state.counters["sections"] = static_cast<double>(document.Get().sections.size());
}

}  // namespace

BENCHMARK(BM_DocumentRecalculate)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadAndCalculate)->Arg(1)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Calculate)->Arg(1)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
