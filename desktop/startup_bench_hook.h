// The start-up benchmark's hook (bench/startup_bench): when
// SORVANE_STARTUP_PROBE holds the launcher's CLOCK_MONOTONIC reading in
// nanoseconds, the program prints the time from then to its window's first
// painted frame, in microseconds, and ends. Without the variable it does
// nothing. The program and the benchmark's baseline windows call it alike.
#pragma once

class QWidget;

void WatchFirstFrame(QWidget* window);
