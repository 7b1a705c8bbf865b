// The pictures of the numerology panel: the grid pickers, the oval that rings the chosen one, and the seals.

#include "pictures/painting.h"
#include "pictures/sheet.h"

namespace tk::pictures {

using namespace detail;

PictureSheet numerologyPictures() { return {}; }

}  // namespace tk::pictures
