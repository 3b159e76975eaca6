#include <optional>

#include "account/ui/profile_dialog.h"
#include "platform/application.h"

namespace {

class CProfileApp : public platform::Application {
 public:
  CProfileApp(int& argc, char** argv) : Application(argc, argv, "kqreg", "account/icon") {}

 private:
  bool InitInstance() override {
    m_dialog.emplace(hall::HallConfig::Load()).show();
    return true;
  }

  std::optional<account::CProfileDlg> m_dialog;
};

}  // namespace

int main(int argc, char** argv) { return CProfileApp(argc, argv).Run(); }
