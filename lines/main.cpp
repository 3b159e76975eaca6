#include <optional>

#include "lines/ui/sanq_dialog.h"
#include "platform/application.h"

namespace {

class CSanqApp : public platform::Application {
 public:
  CSanqApp(int& argc, char** argv) : Application(argc, argv, "彩石行", "lines/icon") {}

 private:
  bool InitInstance() override {
    m_dialog.emplace(common::Random::Fresh()).show();
    return true;
  }

  std::optional<lines::CSanqDlg> m_dialog;
};

}  // namespace

int main(int argc, char** argv) { return CSanqApp(argc, argv).Run(); }
