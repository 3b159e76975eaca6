#include <optional>

#include "bubbles/ui/yuw_dialog.h"
#include "platform/application.h"

namespace {

class CYuwApp : public platform::Application {
 public:
  CYuwApp(int& argc, char** argv) : Application(argc, argv, "彩球阵", "bubbles/icon") {}

 private:
  bool InitInstance() override {
    m_dialog.emplace(common::Random::Fresh()).show();
    return true;
  }

  std::optional<bubbles::CYuwDlg> m_dialog;
};

}  // namespace

int main(int argc, char** argv) { return CYuwApp(argc, argv).Run(); }
