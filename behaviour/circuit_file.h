// The circuit's file (.kor): UTF-8 JSON, as the README documents it. Reading
// is strict: anything the format does not allow, or the window's rules
// refuse, is refused with one Hungarian message that names the file, the
// section (position and label) and the key. Writing gives the keys in the
// documented order and every number back as it was read (a whole number as
// a whole number, any other as the shortest text that reads back to the
// same value), so that any number of saves and opens change nothing.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "circuit.h"

inline constexpr std::string_view kCircuitFormat = "sorvane-flow-circuit";
inline constexpr int kCircuitVersion = 3;
inline constexpr std::string_view kCircuitExtension = ".kor";
// The largest file read (8 MiB: some twenty thousand sections); a larger
// one is refused before it is parsed.
inline constexpr std::size_t kMostCircuitFileBytes = std::size_t{8} * 1024 * 1024;

struct ReadCircuitResult {
  std::optional<Circuit> circuit;
  std::string message;  // why the file was refused, naming it as fileName
};

// The messages' numbers are written with the separator given: the comma the
// window's texts are written for, or the reader's own.
ReadCircuitResult ReadCircuit(std::string_view text, std::string_view fileName,
                              std::string_view messageSeparator = ",");

// The name a kept circuit's text is offered under: the circuit's name,
// else the file's it came from, else "Névtelen kör". Only the name is
// read (within the reader's limits); opening the text says what is wrong
// with it.
std::string KeptCircuitName(std::string_view text, std::string_view fileName);
std::string WriteCircuit(const Circuit& circuit);

// The user's library of valve tables (a small file of the same form and
// limits): its format's name and version, and its tables, each checked as
// a circuit's.
inline constexpr int kValveLibraryVersion = 1;
struct ReadValveLibraryResult {
  std::optional<std::vector<ValveTable>> tables;
  std::string message;
};
ReadValveLibraryResult ReadValveLibrary(std::string_view text, std::string_view fileName);
std::string WriteValveLibrary(const std::vector<ValveTable>& tables);

// The user's library of pipe series (a small file of the same form and
// limits): its format's name and version, and its series, each checked as
// a circuit's.
inline constexpr int kSeriesLibraryVersion = 1;
struct ReadSeriesLibraryResult {
  std::optional<std::vector<PipeSeries>> series;
  std::string message;
};
ReadSeriesLibraryResult ReadSeriesLibrary(std::string_view text, std::string_view fileName);
std::string WriteSeriesLibrary(const std::vector<PipeSeries>& series);

// Why a file could not be read at all, as each face finds out; the message
// names the file as fileName.
enum class FileProblem { Missing, NotAllowed, Folder, TooLarge, Unreadable };
std::string FileProblemMessage(std::string_view fileName, FileProblem problem);
