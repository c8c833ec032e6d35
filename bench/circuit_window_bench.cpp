// The circuit's window with a circuit of N sections against one of a single
// section, under Qt's offscreen platform: opening the file and drawing the
// window, and one edit (a section's length) recalculated and drawn again;
// the same for a heating system of N terminals (risers of a hundred
// radiators, each with its presetting valve), where every edit also finds
// the index circuit, the presettings and re-solves the tree.
//   QT_QPA_PLATFORM=offscreen circuit_window_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>
#include <fstream>
#include <sstream>
#include <string>

#include "circuit_file.h"
#include "circuit_window.h"
#include "form1.h"
#include "worked_circuit.h"

namespace {

// Where the benchmark's files and the program's settings go.
QTemporaryDir& Folder() {
  static QTemporaryDir folder;
  return folder;
}

// The kept heating circuit's sections repeated to N, written to a file.
QString CircuitFile(std::int64_t sections) {
  QString path = Folder().filePath(QStringLiteral("bench-%1.kor").arg(sections));
  if (QFile::exists(path)) {
    return path;
  }
  const Circuit worked = WorkedHeatingCircuit();
  Circuit circuit = worked;
  circuit.sections.clear();
  for (std::int64_t i = 0; i < sections; ++i) {
    Section section = worked.sections[static_cast<std::size_t>(i) % worked.sections.size()];
    section.parent =
        i > 0 ? std::optional<std::size_t>(static_cast<std::size_t>(i) - 1) : std::nullopt;  // a chain
    circuit.sections.push_back(section);
  }
  std::ofstream(path.toStdString()) << WriteCircuit(circuit);
  return path;
}

// The kept three-radiator system grown to N radiators: the boiler's
// section, a riser for every hundred, each radiator as the kept one with
// its valve table.
QString TreeFile(std::int64_t terminals) {
  QString path = Folder().filePath(QStringLiteral("bench-tree-%1.kor").arg(terminals));
  if (QFile::exists(path)) {
    return path;
  }
  std::ifstream in(SORVANE_CIRCUITS_DIR "/tree-v2.kor");
  std::stringstream text;
  text << in.rdbuf();
  const Circuit kept = *ReadCircuit(text.str(), "tree-v2.kor").circuit;
  Circuit circuit = kept;
  circuit.sections = {kept.sections[0]};
  for (std::int64_t i = 0; i < terminals; ++i) {
    if (i % 100 == 0) {
      circuit.sections.push_back(kept.sections[1]);  // a riser under the boiler's section
    }
    Section radiator = kept.sections[2];  // the smaller radiator: a thousand stay within 100 m3/h
    radiator.parent = circuit.sections.size() - 1 - static_cast<std::size_t>(i % 100);
    radiator.label = "Radiátor " + std::to_string(i + 1);
    circuit.sections.push_back(radiator);
  }
  std::ofstream(path.toStdString()) << WriteCircuit(circuit);
  return path;
}

// A new, empty circuit: nothing to ask about before the next file.
void StartAfresh(CircuitWindow& window) {
  window.Command([](CircuitEditor& e) {
    e.New();
    return std::optional<Refusal>();
  });
}

void BM_OpenAndDraw(benchmark::State& state) {
  const QString path = CircuitFile(state.range(0));
  Form1 form;
  CircuitWindow* window = form.ShowCircuitWindow();
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    StartAfresh(*window);
    benchmark::DoNotOptimize(window->OpenFile(path));
    benchmark::DoNotOptimize(window->grab());
  }
  StartAfresh(*window);
}

void BM_OpenAndDrawTree(benchmark::State& state) {
  const QString path = TreeFile(state.range(0));
  Form1 form;
  CircuitWindow* window = form.ShowCircuitWindow();
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    StartAfresh(*window);
    benchmark::DoNotOptimize(window->OpenFile(path));
    benchmark::DoNotOptimize(window->grab());
  }
  StartAfresh(*window);
}

void EditAndDraw(benchmark::State& state, const QString& path) {
  Form1 form;
  CircuitWindow* window = form.ShowCircuitWindow();
  (void)window->OpenFile(path);
  int length = 6;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    length = length == 6 ? 7 : 6;
    const std::string text = std::to_string(length);
    window->Edit(QStringLiteral("Hossz"),
                 [&text](CircuitDocument& d) { return d.SetCell(0, CircuitColumn::Length, text); });
    benchmark::DoNotOptimize(window->grab());
  }
  StartAfresh(*window);  // nothing left to ask about
}

void BM_EditAndDraw(benchmark::State& state) { EditAndDraw(state, CircuitFile(state.range(0))); }
void BM_EditAndDrawTree(benchmark::State& state) { EditAndDraw(state, TreeFile(state.range(0))); }

}  // namespace

BENCHMARK(BM_OpenAndDraw)->Arg(1)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditAndDraw)->Arg(1)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAndDrawTree)->Arg(3)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditAndDrawTree)->Arg(3)->Arg(1000)->Unit(benchmark::kMillisecond);

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  qputenv("XDG_STATE_HOME", Folder().filePath(QStringLiteral("state")).toUtf8());
  qputenv("XDG_CONFIG_HOME", Folder().filePath(QStringLiteral("config")).toUtf8());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
