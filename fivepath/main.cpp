#include "fivepath/ui/nuvo_window.h"
#include "platform/application.h"

int main(int argc, char** argv) {
  platform::Application application(argc, argv, "走阵戏", "fivepath/icon");
  fivepath::NuvoWindow window;
  window.show();
  return application.Run();
}
