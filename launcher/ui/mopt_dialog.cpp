#include "launcher/ui/mopt_dialog.h"

#include <QBoxLayout>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QPushButton>

#include "launcher/ui/game_button_table.h"
#include "launcher/ui/group_card.h"
#include "platform/installation.h"
#include "platform/link_label.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/window.h"

namespace launcher {
namespace {

constexpr QSize kClientSize{774, 574};
constexpr QMargins kPadding{20, 18, 20, 12};
constexpr int kCardGap = 10;
constexpr int kLinkGap = 18;

// The file is large enough for dense screens. As a JPEG it is quick to decode at a smaller size, unlike a sprite.
QPixmap LoadLandscape(qreal density) {
  QImageReader reader(platform::ProgramFile("skin\\landscape.jpg"));
  reader.setScaledSize(kClientSize * density);
  QPixmap landscape = QPixmap::fromImageReader(&reader);
  if (landscape.isNull()) {
    landscape = QPixmap(reader.scaledSize());
    landscape.fill(platform::kPaper);
  }
  return landscape;
}

platform::LinkLabel* MakeLink(const QString& text, const QString& target) {
  auto* link = new platform::LinkLabel(text, target);
  link->SetColours({.link = Qt::blue, .visited = Qt::blue, .hover = Qt::green});
  return link;
}

QLayout* ContactLine() {
  const QString mail = platform::InstallationSetting("CONTACT_MAIL");
  auto* line = new QHBoxLayout;
  line->setSpacing(kLinkGap);
  line->addStretch();
  line->addWidget(new QLabel("有意见或建议，欢迎联系我们"));
  line->addWidget(MakeLink("岚川工作室", platform::InstallationSetting("HOME_PAGE")));
  line->addWidget(MakeLink(mail, "mailto:" + mail));
  line->addStretch();
  return line;
}

}  // namespace

CMoptDlg::CMoptDlg() : m_landscape(LoadLandscape(devicePixelRatio())) {
  setWindowTitle(kTitle);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setAttribute(Qt::WA_OpaquePaintEvent);
  AddControls();
  OnInitDialog();
}

void CMoptDlg::OnInitDialog() {
  m_skin.LoadDialogSkin(*this, "skin\\logon\\theme.ini");
  setFixedSize(kClientSize.grownBy(contentsMargins()));
  platform::CentreOnScreen(this);
}

void CMoptDlg::AddControls() {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(kPadding);
  column->setSpacing(kCardGap);
  for (const GameGroup& group : GameButtonTable()) {
    auto* card = new GroupCard(group.title);
    column->addWidget(card, 0, Qt::AlignLeft);
    for (const GameButton& game : group.games) {
      connect(card->AddGame(game), &QPushButton::clicked, this, [this, game] { LaunchGame(game); });
    }
  }
  column->addStretch();
  column->addLayout(ContactLine());
}

void CMoptDlg::paintEvent(QPaintEvent* /*event*/) { QPainter(this).drawPixmap(contentsRect(), m_landscape); }

void CMoptDlg::LaunchGame(const GameButton& game) {
  const QStringList words = QProcess::splitCommand(game.commandLine);
  if (platform::StartProgram(game.folder, words.value(0), words.mid(1))) return reject();
  platform::ShowMessage(this, QString("无法启动“%1”，请检查它是否已经安装。").arg(game.caption), "错误",
                        platform::MessageIcon::Error);
}

}  // namespace launcher
