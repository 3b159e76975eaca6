#include "boxpush/ui/built_in_levels.h"
#include "boxpush/ui/main_frame.h"
#include "platform/application.h"

namespace {

class CTarkelApp : public platform::Application {
 public:
  CTarkelApp(int& argc, char** argv) : Application(argc, argv, "搬仓工", "boxpush/icon") {}

 private:
  bool InitInstance() override {
    m_frame.show();
    return true;
  }

  boxpush::CBoxBoard m_board{boxpush::LevelText()};
  boxpush::CMainFrame m_frame{m_board};
};

}  // namespace

int main(int argc, char** argv) { return CTarkelApp(argc, argv).Run(); }
