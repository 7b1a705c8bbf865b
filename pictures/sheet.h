#pragma once
// The entries of the picture catalogue. Each drawing file lists its own pictures in one sheet: name, size and
// drawing side by side, so that adding a picture touches that file alone; catalogue.cpp lists the sheets.
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

namespace tk::pictures {

struct PictureEntry {
  QString name;  // the name of the store or control that holds the picture in the design
  QSize size;    // in pixels, known without drawing
  std::function<QImage(QSize size)> draw;
};

using PictureSheet = std::vector<PictureEntry>;

// The sheets, one per drawing file.
PictureSheet mainWindowPictures();
PictureSheet nameSectionPictures();
PictureSheet menuPictures();
PictureSheet settingsPictures();
PictureSheet helpPictures();
PictureSheet threeTalentPictures();
PictureSheet numerologyPictures();
PictureSheet personalityPictures();
PictureSheet handSectionPictures();
PictureSheet handShapePictures();
PictureSheet nailPictures();
PictureSheet fingerprintPictures();
PictureSheet messageBoxPictures();

}  // namespace tk::pictures
