// The pipe pictures as the files beside the page.
#pragma once

#include <string_view>

#include "window_lists.h"

constexpr std::string_view PictureFile(PipePicture picture) {
  switch (picture) {
    case PipePicture::Copper:
      return "copper.svg";
    case PipePicture::Corrugated:
      return "corrugated.svg";
    case PipePicture::Galvanised:
      break;
  }
  return "steel.svg";
}
