#pragma once
// Qt's own texts in Traditional Chinese: the buttons of message boxes, the text boxes' context menu and any
// standard dialog. The program's own texts are set as they are written and never pass through a translator.

namespace tk {

// Loads Qt's own Traditional Chinese translation (qtbase_zh_TW, from Qt's translations folder) and installs it
// into the application, whatever the system's language; the first call does it, later calls do nothing. The first
// frame shows none of Qt's texts, so the window calls it after that frame. Without the file Qt's texts stay
// English. Returns whether the translation is installed.
bool installQtTranslation();

}  // namespace tk
