// The pictures of the fingerprint tab: the patterns, the two hands with their fingertips, the reading's table.

#include "pictures/painting.h"
#include "pictures/sheet.h"

namespace tk::pictures {

using namespace detail;

PictureSheet fingerprintPictures() { return {}; }

}  // namespace tk::pictures
