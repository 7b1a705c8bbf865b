#pragma once
// The design's two Chinese faces, and the one way to make a font of the design for a control or a picture.
#include <QFont>
#include <QString>

namespace tk {

// The faces as the window design names them.
inline const QString 標楷體 = QStringLiteral("標楷體");
inline const QString 新細明體 = QStringLiteral("新細明體");

// A font of the design's face at its size in points (12 pt = 16 px at 96 dpi), made with the real family name of
// the face on this system: 標楷體 is "AR PL UKai TW", 新細明體 "AR PL UMing TW"; any other face is taken as named.
// Characters the AR PL faces lack (爲 among them) come from Qt's font fallback, which finds them in "TW-Kai".
// Whether a font is drawn bold: the few bold words of the design (menu entries, tabs, the pictures' titles).
enum class FontWeight { Regular, Bold };

QFont designFont(const QString& face, double points, FontWeight weight = FontWeight::Regular);

// The points of a size that a picture gives in pixels: pictures are drawn pixel for pixel.
constexpr double pixelPoints(double pixels) { return pixels * 72.0 / 96.0; }

// The application's default font, for message boxes and lists: 新細明體 at 16 px, so that a message reads as one
// text rather than a Kai face beside a larger Latin one.
void setApplicationFont();

}  // namespace tk
