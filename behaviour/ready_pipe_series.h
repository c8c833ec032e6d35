// The pipe series offered ready to add to the user's library: the common
// plastic, multilayer and threaded steel pipes, each with its standard's
// usual sizes. A maker's own table wins where there is one: a series can
// be edited once it is in the library.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "pipe_series.h"

// Their names in the language chosen, in list order.
std::vector<std::string_view> ReadySeriesItems();
// The one at a list position, named in the language chosen (its sizes'
// decimal comma a point in English); none for a position that is not one.
std::optional<PipeSeries> ReadySeries(std::size_t position);
