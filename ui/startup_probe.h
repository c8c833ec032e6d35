// Start-up measurement: when SORVANE_STARTUP_PROBE holds the launcher's
// CLOCK_MONOTONIC reading in nanoseconds, the program prints the time from
// then to its window's first painted frame, in microseconds, and ends.
// Without the variable it does nothing.
#pragma once

class QWidget;

void WatchFirstFrame(QWidget* window);
