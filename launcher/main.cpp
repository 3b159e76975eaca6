#include <optional>

#include "launcher/ui/mopt_dialog.h"
#include "platform/application.h"

namespace {

class CtavxApp : public platform::Application {
 public:
  CtavxApp(int& argc, char** argv) : Application(argc, argv, launcher::kTitle, "launcher/icon") {}

 private:
  bool InitInstance() override {
    m_dialog.emplace().show();
    return true;
  }

  std::optional<launcher::CMoptDlg> m_dialog;
};

}  // namespace

int main(int argc, char** argv) { return CtavxApp(argc, argv).Run(); }
