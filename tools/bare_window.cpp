// An empty Qt window: what measure-start-up holds the program against.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  const QApplication application(argc, argv);
  QLabel window("A bare window");
  window.resize(1000, 678);
  window.show();
  return QApplication::exec();
}
