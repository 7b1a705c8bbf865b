// The pictures of the hand-reading section itself: the highlight behind the chosen tab.

#include "pictures/painting.h"
#include "pictures/sheet.h"

namespace tk::pictures {

using namespace detail;

PictureSheet handSectionPictures() { return {}; }

}  // namespace tk::pictures
