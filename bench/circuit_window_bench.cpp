// The circuit's window with a circuit of N sections against one of a single
// section, under Qt's offscreen platform: opening the file and drawing the
// window, and one edit (a section's length) recalculated and drawn again.
//   QT_QPA_PLATFORM=offscreen circuit_window_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>
#include <fstream>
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

void BM_EditAndDraw(benchmark::State& state) {
  Form1 form;
  CircuitWindow* window = form.ShowCircuitWindow();
  (void)window->OpenFile(CircuitFile(state.range(0)));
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

}  // namespace

BENCHMARK(BM_OpenAndDraw)->Arg(1)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditAndDraw)->Arg(1)->Arg(1000)->Unit(benchmark::kMillisecond);

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  qputenv("XDG_STATE_HOME", Folder().filePath(QStringLiteral("state")).toUtf8());
  qputenv("XDG_CONFIG_HOME", Folder().filePath(QStringLiteral("config")).toUtf8());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
