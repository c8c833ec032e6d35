// What the window's three lists offer, in list order, and what goes with a
// choice: a pipe type's sizes, the size chosen with it and its picture. A
// face fills its lists from here and keys every choice by list position.
// The pipe types are the catalogue's three, then the pipe series given (the
// user's, or a circuit's): a series is named as its maker or the user named
// it, the same in every language.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "catalogue_positions.h"
#include "pipe_series.h"

// The fluids' and pipe types' list texts, in the language chosen.
std::vector<std::string_view> FluidItems();
std::vector<std::string_view> PipeTypeItems(std::span<const PipeSeries> series = {});

// The size texts of the pipe type at a list position, in the language
// chosen; none for a position that is not a type.
std::vector<std::string_view> SizeItems(int pipeType, std::span<const PipeSeries> series = {});
// The list texts at positions; empty for a position that is not one.
std::string_view FluidText(int fluid);
std::string_view PipeTypeText(int pipeType, std::span<const PipeSeries> series = {});
std::string_view SizeText(int pipeType, int size, std::span<const PipeSeries> series = {});

// The names a file carries for the same choices: the catalogue's, the same
// in every language.
std::vector<std::string_view> FluidKeys();
std::vector<std::string_view> PipeTypeKeys(std::span<const PipeSeries> series = {});
std::vector<std::string_view> SizeKeys(int pipeType, std::span<const PipeSeries> series = {});
std::string_view FluidKey(int fluid);
std::string_view PipeTypeKey(int pipeType, std::span<const PipeSeries> series = {});
std::string_view SizeKey(int pipeType, int size, std::span<const PipeSeries> series = {});

// The size chosen with the pipe type (a series': its first); -1 for a
// position that is not a type.
int DefaultSizeOf(int pipeType, std::span<const PipeSeries> series = {});
// The picture that shows the pipe type; none for a position that is not a
// catalogue type (a series has none of its own).
std::optional<PipePicture> PictureOf(int pipeType);
// Whether a name is a catalogue type's, in either language: a series may
// not be named so.
bool IsCatalogueTypeName(std::string_view name);
// Whether the list position is a pipe type: one of the catalogue's or a
// series given.
bool IsPipeType(int pipeType, std::span<const PipeSeries> series = {});
