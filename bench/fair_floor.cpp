// The fair floor of the start-up measurement: the bare window of the main window's size and colour, showing in
// its first frame a line in each of the program's two Chinese faces. Fontconfig and the two faces cost about as
// much as a whole bare window, and every start of the program pays them, so the program is held against this.
#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
  window.setFixedSize(791, 615);
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, QColor(150, 98, 0));
  window.setPalette(palette);
  window.setAutoFillBackground(true);
  window.setWindowTitle(QStringLiteral("fair floor"));

  QFont kai(QStringLiteral("AR PL UKai TW"));
  kai.setPixelSize(21);
  QFont ming(QStringLiteral("AR PL UMing TW"));
  ming.setPixelSize(21);
  ming.setBold(true);
  QLabel first(QStringLiteral("姓名吉凶分析 手相吉凶分析"), &window);
  first.setFont(kai);
  first.move(60, 60);
  QLabel second(QStringLiteral("影響人生比例 使用說明"), &window);
  second.setFont(ming);
  second.move(60, 120);

  window.show();
  return application.exec();
}
