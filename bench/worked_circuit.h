// The kept worked heating circuit, which the circuit benchmarks grow to the
// sizes they measure (SORVANE_CIRCUITS_DIR: tests/behaviour/circuits).
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "circuit.h"
#include "circuit_file.h"

inline Circuit WorkedHeatingCircuit() {
  std::ifstream in(std::string(SORVANE_CIRCUITS_DIR) + "/heating-v1.kor");
  std::stringstream text;
  text << in.rdbuf();
  return *ReadCircuit(text.str(), "heating-v1.kor").circuit;
}
