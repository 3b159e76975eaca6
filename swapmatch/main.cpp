#include <optional>

#include "platform/application.h"
#include "swapmatch/ui/qeb_dialog.h"

namespace {

class CQebApp : public platform::Application {
 public:
  CQebApp(int& argc, char** argv) : Application(argc, argv, "宝石换", "swapmatch/icon") {}

 private:
  bool InitInstance() override {
    m_dialog.emplace(common::Random::Fresh()).show();
    return true;
  }

  std::optional<swapmatch::CQebDlg> m_dialog;
};

}  // namespace

int main(int argc, char** argv) { return CQebApp(argc, argv).Run(); }
