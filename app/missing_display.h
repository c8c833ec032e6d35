// Without a display to show the window on (no or a wrong DISPLAY, no
// Wayland), Qt ends the program with an English message and an abort that
// leaves a core file. While a MissingDisplayGuard lives, that fatal message
// becomes one line in the chosen language and exit status 1; other messages Qt prints
// meanwhile are held back and printed when the guard ends.
#pragma once

class MissingDisplayGuard {
 public:
  MissingDisplayGuard();
  ~MissingDisplayGuard();
  MissingDisplayGuard(const MissingDisplayGuard&) = delete;
  MissingDisplayGuard& operator=(const MissingDisplayGuard&) = delete;
  MissingDisplayGuard(MissingDisplayGuard&&) = delete;
  MissingDisplayGuard& operator=(MissingDisplayGuard&&) = delete;
};
