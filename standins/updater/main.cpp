// The stand-in updater: whatever it is asked for, there is nothing to fetch.

#include "platform/application.h"
#include "platform/message_box.h"

int main(int argc, char** argv) {
  const platform::Application application(argc, argv, "岚川更新", "updater/icon");
  platform::ShowMessage(nullptr, "没有可以下载的更新。");
}
