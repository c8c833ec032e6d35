// Start-up of the program against an empty Qt window, in the same run, on
// the current X display: wall time from process start to the first painted
// frame, and peak resident memory. The two are started alternately so that
// both see the same machine.
//   startup_bench PROGRAM BASELINE [RUNS]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

struct Run {
  double firstFrameMs = 0;
  double peakMb = 0;
};

long long MonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000000000LL + now.tv_nsec;
}

bool Start(const char* program, Run& run) {
  std::array<int, 2> out{};
  if (pipe(out.data()) != 0) {
    return false;
  }
  const std::string start = std::to_string(MonotonicNs());
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    // NOLINTNEXTLINE(concurrency-mt-unsafe): the child has one thread
    setenv("SORVANE_STARTUP_PROBE", start.c_str(), 1);
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  std::string text;
  std::array<char, 256> buffer{};
  for (ssize_t n = 0; (n = read(out[0], buffer.data(), buffer.size())) > 0;) {
    text.append(buffer.data(), static_cast<std::size_t>(n));
  }
  close(out[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  const std::size_t at = text.find("first-frame-us ");
  if (at == std::string::npos || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    (void)std::fprintf(stderr, "%s did not report its first frame\n", program);
    return false;
  }
  const long long us = std::strtoll(text.c_str() + at + 15, nullptr, 10);
  run.firstFrameMs = static_cast<double>(us) / 1000.0;
  run.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
  return true;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) {
    (void)std::fprintf(stderr, "usage: %s PROGRAM BASELINE [RUNS]\n", argv[0]);
    return 2;
  }
  const int runs = argc > 3 ? static_cast<int>(std::strtol(argv[3], nullptr, 10)) : 15;
  std::array<std::vector<double>, 2> ms;
  std::array<std::vector<double>, 2> mb;
  Run warm;
  Start(argv[1], warm);  // file caches, font caches
  Start(argv[2], warm);
  for (int i = 0; i < runs; ++i) {
    for (int which = 0; which < 2; ++which) {
      Run run;
      if (!Start(argv[1 + which], run)) {
        return 1;
      }
      ms[which].push_back(run.firstFrameMs);
      mb[which].push_back(run.peakMb);
    }
  }
  const double programMs = Median(ms[0]);
  const double baselineMs = Median(ms[1]);
  const double programMb = Median(mb[0]);
  const double baselineMb = Median(mb[1]);
  std::printf("runs each            %d\n", runs);
  std::printf("first frame, median  program %.1f ms, empty window %.1f ms, ratio %.2f\n", programMs,
              baselineMs, programMs / baselineMs);
  std::printf("peak memory, median  program %.1f MB, empty window %.1f MB, ratio %.2f, difference %.1f MB\n",
              programMb, baselineMb, programMb / baselineMb, programMb - baselineMb);
  return 0;
}
