// The pictures of the three-talent panel: the five verdicts and the five elements as large brush characters.

#include "pictures/painting.h"
#include "pictures/sheet.h"

namespace tk::pictures {

using namespace detail;

PictureSheet threeTalentPictures() { return {}; }

}  // namespace tk::pictures
