// Prints the number of cases and a digest of every text Calculate shows, as
// the window's behaviour gives them, over every fluid, pipe type and size
// and the field texts of form_digest_grid.txt. tests/web/page_digest.js
// computes the same through the web page's module: equal digests are the
// same digits on the page as on the desktop.
//   form_digest GRID_FILE
#include <cstdint>
#include <cstdio>
#include <string>

#include "catalogue.h"
#include "form_behaviour.h"
#include "text_digest.h"

int main(int argc, char* argv[]) {
  if (argc < 2) {
    (void)std::fputs("usage: form_digest GRID_FILE\n", stderr);
    return 2;
  }
  auto grid = ReadTextGrid(argv[1]);
  TextDigest digest;
  std::uint64_t cases = 0;
  for (int fluid = 0; fluid < static_cast<int>(Fluids().size()); ++fluid) {
    for (int type = 0; type < static_cast<int>(PipeTypes().size()); ++type) {
      for (int size = 0; size < static_cast<int>(PipeTypes()[static_cast<std::size_t>(type)].sizes.size());
           ++size) {
        for (const std::string& flow : grid["flow"]) {
          for (const std::string& temperature : grid["temperature"]) {
            for (const std::string& length : grid["length"]) {
              FormBehaviour form(",");
              const CalculateOutcome out = form.Calculate({fluid, type, size, temperature, flow, length, ""});
              for (const std::string& text : out.texts) {
                digest.Add(text);
              }
              digest.Add(std::to_string(static_cast<int>(out.band)) + (out.tooHigh ? " too high" : ""));
              ++cases;
            }
          }
        }
      }
    }
  }
  std::printf("cases %llu digest %016llx\n", static_cast<unsigned long long>(cases),
              static_cast<unsigned long long>(digest.value));
  return 0;
}
