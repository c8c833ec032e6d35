// The texts of pipe series: their rules, the library's file and the dialog
// that keeps them.
#pragma once

#include <string_view>

#include "language.h"

// The rules a series is refused by.
inline constexpr Wording kSeriesNameEmpty{"a csősorozat neve nem lehet üres",
                                          "the pipe series' name cannot be empty"};
inline constexpr Wording kSeriesSourceEmpty{
    "meg kell adni a csősorozat forrását (a gyártó táblázata vagy a szabvány)",
    "the series' source must be given (the maker's table or the standard)"};
inline constexpr Wording kSizeNameEmpty{"a méret neve nem lehet üres", "a size's name cannot be empty"};
inline constexpr Wording kNameOfCatalogueType{"„{}” a program egyik saját csőtípusának neve",
                                              "“{}” is the name of one of the program's own pipe types"};
inline constexpr Wording kRoughnessRange{"az abszolút érdesség {} és {} mm között lehet",
                                         "the absolute roughness must be between {} and {} mm"};
inline constexpr Wording kMoreThanFourDecimals{"legfeljebb négy tizedesjegy lehet",
                                               "at most four decimals are allowed"};
inline constexpr Wording kSeriesWithoutSizes{"legalább egy méret kell", "at least one size is needed"};
inline constexpr Wording kTooManySizes{"legfeljebb {} méret lehet", "there can be at most {} sizes"};
inline constexpr Wording kSizeTwice{"két méret neve is „{}”", "two sizes are named “{}”"};
inline constexpr Wording kDiameterRange{"a belső átmérő {} és {} mm között lehet",
                                        "the inner diameter must be between {} and {} mm"};
inline constexpr Wording kDiameterNotIncreasing{"a belső átmérő méretről méretre nőjön!",
                                                "the inner diameter must increase from size to size!"};
inline constexpr Wording kSeriesNameTwice{"két csősorozat neve is „{}”", "two pipe series are named “{}”"};
inline constexpr Wording kOutsideCalculation{
    "ennél a csőnél és térfogatáramnál a számítás nem ad eredményt (az érdesség az átmérőhöz túl nagy)",
    "the calculation gives no result for this pipe at this flow (the roughness is too large for the "
    "diameter)"};

// The library's file.
inline constexpr std::string_view kSeriesLibraryFormat = "sorvane-flow-pipe-series";
inline constexpr Wording kFileNotSeriesLibrary{
    "nem csősorozat-fájl (a „format” nem „sorvane-flow-pipe-series”)",
    "is not a pipe series file (its “format” is not “sorvane-flow-pipe-series”)"};
inline constexpr Wording kSeriesLibraryUnreadable{
    "A csősorozatok könyvtára nem olvasható, ezért nem íródik felül: {}",
    "The library of pipe series cannot be read, so it is not written over: {}"};
inline constexpr Wording kSeriesLibraryNotSaved{"A csősorozatok nem kerültek a könyvtárba: {}",
                                                "The pipe series did not go into the library: {}"};

// The dialog.
inline constexpr Wording kSeriesCommand{"Csősorozatok…", "Pipe series…"};
inline constexpr Wording kSeriesTitle{"Csősorozatok", "Pipe series"};
inline constexpr Wording kSeriesListCaption{"Sorozatok:", "Series:"};
inline constexpr Wording kSeriesNameCaption{"Sorozat neve:", "Series name:"};
inline constexpr Wording kSeriesSourceCaption{"Forrás:", "Source:"};
inline constexpr Wording kRoughnessCaption{"Abszolút érdesség [mm]:", "Absolute roughness [mm]:"};
inline constexpr Wording kSizeNameColumn{"Méret (ahogy a csövön áll)", "Size (as printed on the pipe)"};
inline constexpr Wording kInnerDiameterColumn{"Belső átmérő [mm]", "Inner diameter [mm]"};
inline constexpr Wording kNewSeries{"Új sorozat", "New series"};
inline constexpr Wording kRemoveSeries{"Sorozat törlése", "Delete series"};
inline constexpr Wording kSaveSeries{"Sorozat mentése", "Save series"};
inline constexpr Wording kReadySeriesCaption{"Kész sorozat hozzáadása:", "Add a ready series:"};
inline constexpr Wording kAddReadySeries{"Hozzáadás", "Add"};
inline constexpr Wording kReadySeriesNote{
    "A kész sorozatok a szabványos méreteket adják; ahol a gyártónak saját táblázata van, az az irányadó: "
    "a sorozat hozzáadás után szerkeszthető.",
    "The ready series give the standard sizes; where the maker has a table of its own, that one wins: a "
    "series can be edited once added."};
inline constexpr Wording kSeriesInUse{"A kör használja, ezért a körben megmarad.",
                                      "The circuit uses it, so the circuit keeps it."};
inline constexpr Wording kSeriesKept{"„{}” a könyvtárba került.", "“{}” went into the library."};
inline constexpr Wording kSeriesRemoved{"„{}” kikerült a könyvtárból.", "“{}” left the library."};
inline constexpr Wording kNoSeries{"Még nincs saját csősorozat.", "No pipe series of your own yet."};
