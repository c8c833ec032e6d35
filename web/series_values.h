// Pipe series for the page: the browser's kept library read, and the pipe
// type lists as the page's selects take them.
#pragma once

#include <emscripten/val.h>

#include <span>
#include <string>
#include <vector>

#include "pipe_series.h"

// The browser's kept library (the desktop's file format): none where there
// is none or it cannot be read.
std::vector<PipeSeries> KeptSeries(const std::string& text);
// Why the kept library cannot be read (it is then never written over);
// empty where it can, or there is none.
std::string KeptSeriesProblem(const std::string& text);
// The catalogue's pipe types, then the series: [{name, picture (empty for
// a series), defaultSize, sizes}].
emscripten::val PipeTypesValue(std::span<const PipeSeries> series);
