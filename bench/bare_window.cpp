// The yardstick of the start-up measurement: a frameless window of the main window's size and colour, and nothing
// else. bench/startup.sh starts it side by side with the program.
#include <QApplication>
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
  window.setWindowTitle(QStringLiteral("bare window"));
  window.show();
  return application.exec();
}
