#include "window_lists.h"

#include <array>
#include <cstddef>
#include <string>

#include "language.h"
#include "window_texts.h"

namespace {

// The list texts in English, in the catalogue's order; the catalogue's own
// (Hungarian) are also the names files carry.
constexpr std::array<std::string_view, 7> kEnglishFluids{
    "Water",
    "10% propylene glycol–water mixture",
    "20% propylene glycol–water mixture",
    "30% propylene glycol–water mixture",
    "40% propylene glycol–water mixture",
    "50% propylene glycol–water mixture",
    "60% propylene glycol–water mixture",
};
constexpr std::array<std::string_view, 3> kEnglishPipeTypes{
    "Copper pipe",
    "Sorvane corrugated stainless steel pipe",
    "Smooth steel pipe, galvanised outside",
};

bool English() { return CurrentLanguage() == Language::English; }

// A size's text in English: its decimal comma a point ("28 x 1.5 mm").
std::string_view EnglishSize(std::size_t type, std::size_t size) {
  static const std::vector<std::vector<std::string>> kSizes = [] {
    std::vector<std::vector<std::string>> sizes;
    for (const PipeType& pipeType : PipeTypes()) {
      std::vector<std::string>& texts = sizes.emplace_back();
      for (const PipeSize& pipeSize : pipeType.sizes) {
        texts.push_back(WrittenWithSeparator(pipeSize.text, "."));
      }
    }
    return sizes;
  }();
  return kSizes[type][size];
}

}  // namespace

std::string_view FluidKey(int fluid) {
  const FluidCoefficients* coefficients = FluidAt(fluid);
  return coefficients != nullptr ? coefficients->name : std::string_view();
}

std::string_view PipeTypeKey(int pipeType, std::span<const PipeSeries> series) {
  if (const PipeSeries* own = SeriesAt(series, pipeType)) {
    return own->name;
  }
  const PipeType* type = PipeTypeAt(pipeType);
  return type != nullptr ? type->name : std::string_view();
}

std::string_view SizeKey(int pipeType, int size, std::span<const PipeSeries> series) {
  if (const PipeSeries* own = SeriesAt(series, pipeType)) {
    if (size < 0 || size >= static_cast<int>(own->sizes.size())) {
      return {};
    }
    return own->sizes[static_cast<std::size_t>(size)].name;
  }
  const PipeType* type = PipeTypeAt(pipeType);
  if (type == nullptr || size < 0 || size >= static_cast<int>(type->sizes.size())) {
    return {};
  }
  return type->sizes[static_cast<std::size_t>(size)].text;
}

std::vector<std::string_view> FluidKeys() {
  std::vector<std::string_view> items;
  for (const FluidCoefficients& fluid : Fluids()) {
    items.push_back(fluid.name);
  }
  return items;
}

std::vector<std::string_view> PipeTypeKeys(std::span<const PipeSeries> series) {
  std::vector<std::string_view> items;
  for (const PipeType& type : PipeTypes()) {
    items.push_back(type.name);
  }
  for (const PipeSeries& own : series) {
    items.push_back(own.name);
  }
  return items;
}

std::vector<std::string_view> SizeKeys(int pipeType, std::span<const PipeSeries> series) {
  std::vector<std::string_view> items;
  if (const PipeSeries* own = SeriesAt(series, pipeType)) {
    for (const SeriesSize& size : own->sizes) {
      items.push_back(size.name);
    }
  } else if (const PipeType* type = PipeTypeAt(pipeType)) {
    for (const PipeSize& size : type->sizes) {
      items.push_back(size.text);
    }
  }
  return items;
}

std::string_view FluidText(int fluid) {
  if (FluidAt(fluid) != nullptr && English()) {
    return kEnglishFluids.at(static_cast<std::size_t>(fluid));
  }
  return FluidKey(fluid);
}

std::string_view PipeTypeText(int pipeType, std::span<const PipeSeries> series) {
  if (PipeTypeAt(pipeType) != nullptr && English()) {
    return kEnglishPipeTypes.at(static_cast<std::size_t>(pipeType));
  }
  return PipeTypeKey(pipeType, series);
}

std::string_view SizeText(int pipeType, int size, std::span<const PipeSeries> series) {
  if (PipeTypeAt(pipeType) != nullptr && !SizeKey(pipeType, size).empty() && English()) {
    return EnglishSize(static_cast<std::size_t>(pipeType), static_cast<std::size_t>(size));
  }
  return SizeKey(pipeType, size, series);
}

std::vector<std::string_view> FluidItems() {
  std::vector<std::string_view> items;
  for (int i = 0; i < static_cast<int>(Fluids().size()); ++i) {
    items.push_back(FluidText(i));
  }
  return items;
}

std::vector<std::string_view> PipeTypeItems(std::span<const PipeSeries> series) {
  std::vector<std::string_view> items;
  const int count = FirstSeriesPosition() + static_cast<int>(series.size());
  items.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    items.push_back(PipeTypeText(i, series));
  }
  return items;
}

std::vector<std::string_view> SizeItems(int pipeType, std::span<const PipeSeries> series) {
  std::vector<std::string_view> items;
  const int count = SizeCountAt(series, pipeType).value_or(0);
  items.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    items.push_back(SizeText(pipeType, i, series));
  }
  return items;
}

int DefaultSizeOf(int pipeType, std::span<const PipeSeries> series) {
  if (SeriesAt(series, pipeType) != nullptr) {
    return 0;
  }
  const PipeType* type = PipeTypeAt(pipeType);
  return type != nullptr ? type->defaultSize : -1;
}

bool IsCatalogueTypeName(std::string_view name) {
  for (std::size_t i = 0; i < kEnglishPipeTypes.size(); ++i) {
    if (name == kEnglishPipeTypes[i] || name == PipeTypes()[i].name) {
      return true;
    }
  }
  return false;
}

bool IsPipeType(int pipeType, std::span<const PipeSeries> series) {
  return SizeCountAt(series, pipeType).has_value();
}

std::optional<PipePicture> PictureOf(int pipeType) {
  const PipeType* type = PipeTypeAt(pipeType);
  if (type == nullptr) {
    return std::nullopt;
  }
  return type->picture;
}
