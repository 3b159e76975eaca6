#include <optional>

#include "platform/application.h"
#include "tilematch/ui/vobtr_dialog.h"

namespace {

class CVobtrApp : public platform::Application {
 public:
  CVobtrApp(int& argc, char** argv) : Application(argc, argv, "配对园", "tilematch/icon") {}

 private:
  bool InitInstance() override {
    m_dialog.emplace(common::Random::Fresh()).show();
    return true;
  }

  std::optional<tilematch::CVobtrDlg> m_dialog;
};

}  // namespace

int main(int argc, char** argv) { return CVobtrApp(argc, argv).Run(); }
