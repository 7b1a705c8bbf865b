// The drawing of the nail tab: eight fingertips, each with its kind of nail.

#include "pictures/painting.h"
#include "pictures/sheet.h"

namespace tk::pictures {

using namespace detail;

PictureSheet nailPictures() { return {}; }

}  // namespace tk::pictures
