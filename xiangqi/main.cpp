#include <optional>

#include "platform/application.h"
#include "xiangqi/ui/chess_dialog.h"

namespace {

class CChessApp : public platform::Application {
 public:
  CChessApp(int& argc, char** argv) : Application(argc, argv, "青石棋局", "xiangqi/icon") {}

 private:
  bool InitInstance() override {
    m_dialog.emplace(common::Random::Fresh()).show();
    return true;
  }

  std::optional<xiangqi::CChessDlg> m_dialog;
};

}  // namespace

int main(int argc, char** argv) { return CChessApp(argc, argv).Run(); }
