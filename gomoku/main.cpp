#include <cstdio>
#include <optional>

#include "gomoku/ui/game_window.h"
#include "platform/application.h"

namespace {

class GomokuApp : public platform::Application {
 public:
  GomokuApp(int& argc, char** argv) : Application(argc, argv, "五子棋", "gomoku/icon") {}

 private:
  bool InitInstance() override {
    const std::optional<gomoku::GomokuSettings> settings = gomoku::SettingsFile().Load();
    if (!settings) {
      std::fputs("hix: there is no usable hix.cfg in the current directory\n", stderr);
      return false;
    }
    m_window.emplace(*settings, common::Random::Fresh()).show();
    return true;
  }

  std::optional<gomoku::GameWindow> m_window;
};

}  // namespace

int main(int argc, char** argv) { return GomokuApp(argc, argv).Run(); }
