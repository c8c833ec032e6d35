// The kept sample circuits (tests/behaviour/circuits) for the behaviour's
// tests: a file's text, and a text read as a circuit, where a refusal fails
// the test that reads it with the reader's message.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "circuit_file.h"

inline std::string KeptText(const std::string& name) {
  std::ifstream in(std::string(SORVANE_CIRCUITS_DIR) + "/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline Circuit ReadCircuitText(const std::string& text, std::string_view fileName = "kor.kor") {
  ReadCircuitResult read = ReadCircuit(text, fileName);
  EXPECT_TRUE(read.circuit.has_value()) << read.message;
  return read.circuit.value_or(Circuit{});
}

inline Circuit KeptCircuit(const std::string& name) { return ReadCircuitText(KeptText(name), name); }
