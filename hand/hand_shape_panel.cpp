/*
 * Lays six hover areas over the drawn hands and sends the texts of the hand under the pointer to
 * two places, the label below and the explanation panel.
 */
#include "hand/hand_shape_panel.h"

#include "app/main_window.h"
#include "hand/hand_explanation_panel.h"
#include "hand/tables/hand_shape_table.h"
#include "platform/builders.h"

namespace tk {

HandShapePanel::HandShapePanel(QWidget* container, 主視窗* window)
    : HandTab(container, window, QStringLiteral("手形分析窗"), {150, 1320, 10515, 3570}, Backdrop::Drawing) {
  connect(this, &Control::MouseMove, this, &HandShapePanel::手形分析窗_MouseMove);

  // One over each drawn hand, leaving strips of the panel's surface between them.
  const Place hotspots[] = {{30, 120, 1650, 2385},   {1770, 120, 1650, 2385}, {3525, 120, 1650, 2355},
                            {5280, 120, 1650, 2400}, {7020, 120, 1650, 2385}, {8820, 120, 1650, 2340}};
  for (int i = 0; i < 6; ++i) {
    手形選擇[i] = makeImage(this, QStringLiteral("手形選擇"), i, hotspots[i], QString());
    connect(手形選擇[i], &Control::MouseMove, this, [this, i] { 手形選擇_MouseMove(i); });
  }

  // At 2880 the label starts below the lowest hotspot, which ends at 120 + 2400 = 2520, leaving a
  // strip of surface between them.
  手形性格 = makeLabel(this, QStringLiteral("手形性格"), -1, {120, 2880, 15, 15}, designFont(標楷體, 15.75),
                       QStringLiteral("說明"), {.linePitch = kSummaryPitch});
}

void HandShapePanel::手形分析窗_MouseMove() {
  手形性格->setCaption(QString());
  window_->手相解說窗->clearHandShape();
}

void HandShapePanel::手形選擇_MouseMove(int index) {
  // index is a hotspot's position, 0 to 5, so the table's entries must keep the order of the
  // hotspots.
  const 手形條目& 條目 = 手形解說表()[index];
  手形性格->setCaption(手形性格文字(條目));
  window_->手相解說窗->showHandShape(手形解說文字(條目));
}

}  // namespace tk
