#include "window_lists.h"

#include <cstddef>

const FluidCoefficients* FluidAt(int position) {
  if (position < 0 || position >= static_cast<int>(Fluids().size())) {
    return nullptr;
  }
  return &Fluids()[static_cast<std::size_t>(position)];
}

const PipeType* PipeTypeAt(int position) {
  if (position < 0 || position >= static_cast<int>(PipeTypes().size())) {
    return nullptr;
  }
  return &PipeTypes()[static_cast<std::size_t>(position)];
}

std::vector<std::string_view> FluidItems() {
  std::vector<std::string_view> items;
  for (const FluidCoefficients& fluid : Fluids()) {
    items.push_back(fluid.name);
  }
  return items;
}

std::vector<std::string_view> PipeTypeItems() {
  std::vector<std::string_view> items;
  for (const PipeType& type : PipeTypes()) {
    items.push_back(type.name);
  }
  return items;
}

std::vector<std::string_view> SizeItems(int pipeType) {
  std::vector<std::string_view> items;
  if (const PipeType* type = PipeTypeAt(pipeType)) {
    for (const PipeSize& size : type->sizes) {
      items.push_back(size.text);
    }
  }
  return items;
}

std::string_view FluidText(int fluid) {
  const FluidCoefficients* coefficients = FluidAt(fluid);
  return coefficients != nullptr ? coefficients->name : std::string_view();
}

std::string_view PipeTypeText(int pipeType) {
  const PipeType* type = PipeTypeAt(pipeType);
  return type != nullptr ? type->name : std::string_view();
}

std::string_view SizeText(int pipeType, int size) {
  const PipeType* type = PipeTypeAt(pipeType);
  if (type == nullptr || size < 0 || size >= static_cast<int>(type->sizes.size())) {
    return {};
  }
  return type->sizes[static_cast<std::size_t>(size)].text;
}

int DefaultSizeOf(int pipeType) {
  const PipeType* type = PipeTypeAt(pipeType);
  return type != nullptr ? type->defaultSize : -1;
}

std::optional<PipePicture> PictureOf(int pipeType) {
  const PipeType* type = PipeTypeAt(pipeType);
  if (type == nullptr) {
    return std::nullopt;
  }
  return type->picture;
}
