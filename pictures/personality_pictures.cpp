// The pictures of the personality panel: its texts, drawn as the design stores them.

#include "pictures/painting.h"
#include "pictures/sheet.h"

namespace tk::pictures {

using namespace detail;

PictureSheet personalityPictures() { return {}; }

}  // namespace tk::pictures
