#include <optional>

#include "hall/ui/hall_dialog.h"
#include "platform/application.h"
#include "platform/instance_lock.h"

namespace {

class CKqcliApp : public platform::Application {
 public:
  CKqcliApp(int& argc, char** argv) : Application(argc, argv, "游戏大厅", "hall/icon") {}

 private:
  bool InitInstance() override {
    const auto config = hall::HallConfig::Load();
    // A developer's halls offer their services after the login, each under its user's name.
    if (!config.IsDeveloperMode()) {
      if (m_lock.IsHeldElsewhere()) return false;
      if (!hall::StartTableLinkServer(m_tableLink, hall::TableLink::kUsualPrefix, nullptr)) return false;
    }
    m_dialog.emplace(config, RoomFileName(), m_tableLink).show();
    connect(&*m_dialog, &QDialog::finished, this, [] { QCoreApplication::exit(); });
    return true;
  }

  // The whole command line is one name, which may have blanks in it.
  static QString RoomFileName() {
    const QString name = arguments().mid(1).join(' ');
    return name.isEmpty() ? "room.cfg" : name;
  }

  platform::InstanceLock m_lock{"kqcli"};
  hall::TableLink m_tableLink;
  std::optional<hall::CKqcliDlg> m_dialog;
};

}  // namespace

int main(int argc, char** argv) { return CKqcliApp(argc, argv).Run(); }
