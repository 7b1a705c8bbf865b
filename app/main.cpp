// tirn-kelvora: one instance, one main window.
#include <QApplication>

#include "app/main_window.h"
#include "dictionary/record_file.h"
#include "pictures/fonts.h"
#include "platform/services.h"

int main(int argc, char* argv[]) {
  // A write past a file-size limit then fails and is cut back instead of ending the program mid-save.
  tk::ignoreFileSizeSignal();

  // A second start ends silently, before it touches a file or makes a window; taking the lock needs no display.
  tk::SingleInstanceLock instance(tk::SingleInstanceLock::defaultPath());
  if (!instance.tryLock()) return 0;

  QApplication application(argc, argv);
  tk::setApplicationFont();
  tk::主視窗 window(tk::Services::system());
  window.Load();
  return application.exec();
}
