// Prints the number of cases and the digest of every text of the test's
// sweep grid (or, with the argument "dense", the benchmark's), so that two
// builds (say, Linux and Windows) can be compared digit for digit over all
// of it.
#include <cstdio>
#include <string_view>

#include "sweep.h"

int main(int argc, char* argv[]) {
  const bool dense = argc > 1 && std::string_view(argv[1]) == "dense";
  const SweepFigures f = Sweep(dense ? kDenseSweepGrid : kTestSweepGrid);
  std::printf("cases %llu digest %016llx\n", static_cast<unsigned long long>(f.cases),
              static_cast<unsigned long long>(f.textDigest));
  return f.faults == 0 ? 0 : 1;
}
