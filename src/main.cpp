#include <random>

#include "layout/wnd_main.h"
#include "platform/application.h"
#include "platform/files.h"
#include "shell/pictures.h"

int main() {
  using namespace parlemo;
  Application application(programIcon());
  wndMain window({userFolders(), AvailableScreenAreas, std::random_device()()});
  return application.Run(window);
}
