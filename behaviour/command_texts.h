// The command line's texts: its help, its options and its messages, in
// Hungarian and English. "{}" stands for what a message names.
#pragma once

#include "language.h"

inline constexpr Wording kUsage{
    "Használat: sorvane-flow [kapcsolók]\n"
    "\n"
    "       sorvane-flow FÁJL.kor\n"
    "       sorvane-flow --circuit FÁJL.kor [--json | --csv]\n"
    "\n"
    "Víz vagy propilénglikol-víz keverék egyenes csővezetékben fellépő súrlódási\n"
    "nyomásveszteségét számítja. Kapcsolók nélkül megnyitja a program ablakát.\n"
    "Egy .kor fájllal a kör ablakában nyitja meg a kört; a --circuit a kör\n"
    "szakaszait ablak nélkül számítja ki.\n"
    "\n"
    "Kapcsolók:\n",
    "Usage: sorvane-flow [options]\n"
    "\n"
    "       sorvane-flow FILE.kor\n"
    "       sorvane-flow --circuit FILE.kor [--json | --csv]\n"
    "\n"
    "Calculates the friction pressure loss of water or a propylene glycol–water\n"
    "mixture in a straight pipe. Without options it opens the program's window.\n"
    "With a .kor file it opens the circuit in the circuit's window; --circuit\n"
    "calculates the circuit's sections without a window.\n"
    "\n"
    "Options:\n"};
inline constexpr Wording kHelpOption{"Kiírja ezt a súgót, és kilép.", "Prints this help and exits."};
inline constexpr Wording kVersionOption{"Kiírja a program nevét és változatát, és kilép.",
                                        "Prints the program's name and version and exits."};
inline constexpr Wording kCircuitOption{"Kiszámítja a FÁJL kört, és táblázatként kiírja.",
                                        "Calculates the circuit FILE and prints it as a table."};
inline constexpr Wording kFileValue{"FÁJL", "FILE"};
inline constexpr Wording kJsonOption{"A kört egy JSON-objektumként írja ki.",
                                     "Prints the circuit as one JSON object."};
inline constexpr Wording kCsvOption{
    "A kört táblázatkezelőnek írja ki (CSV, a tizedesvessző mellett ;).",
    "Prints the circuit for a spreadsheet (CSV; with a decimal comma, ; between fields)."};
inline constexpr Wording kLangOption{"A nyelv: hu vagy en (enélkül az LC_ALL, LC_MESSAGES, LANG szerint).",
                                     "The language: hu or en (else as LC_ALL, LC_MESSAGES, LANG say)."};
inline constexpr Wording kValueName{"érték", "value"};

inline constexpr Wording kSeeOptions{" (a kapcsolók listája: sorvane-flow --help)",
                                     " (the list of options: sorvane-flow --help)"};
inline constexpr Wording kValueMissing{"a kapcsoló után hiányzik az érték: {}",
                                       "the value is missing after the option: {}"};
inline constexpr Wording kUnknownOption{"ismeretlen kapcsoló: {}", "unknown option: {}"};
inline constexpr Wording kNoArgumentExpected{"a program nem vár argumentumot: {}",
                                             "the program expects no argument: {}"};
inline constexpr Wording kJsonOrCsv{"a --json és a --csv közül csak az egyik adható meg",
                                    "only one of --json and --csv can be given"};
inline constexpr Wording kOnlyWithCircuit{"a --{} a --circuit mellett adható meg",
                                          "--{} can only be given with --circuit"};
inline constexpr Wording kUnknownLanguage{"ismeretlen nyelv: {} (hu vagy en lehet)",
                                          "unknown language: {} (it can be hu or en)"};
inline constexpr Wording kNotWritten{"nem sikerült kiírni a szabványos kimenetre: {}",
                                     "could not write to standard output: {}"};
inline constexpr Wording kNoDisplay{
    "nincs kijelző, amelyen az ablak megjelenhetne (sem a DISPLAY, sem a WAYLAND_DISPLAY nem ad elérhető "
    "kijelzőt).",
    "there is no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY gives one that can be "
    "reached)."};
