// The drawing of the hand-shape tab: six hands, each of its kind.

#include "pictures/painting.h"
#include "pictures/sheet.h"

namespace tk::pictures {

using namespace detail;

PictureSheet handShapePictures() { return {}; }

}  // namespace tk::pictures
