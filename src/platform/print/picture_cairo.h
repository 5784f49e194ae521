// Internal to the print folder: the decoded image of a Picture.
#pragma once

#include <cairo.h>

#include "platform/print/picture.h"

namespace kelvaro {

struct PictureAccess {
  static cairo_surface_t* surface(const Picture& picture);
};

}  // namespace kelvaro
