#include "hall/ui/lobby_page.h"

#include <QPainter>
#include <QPushButton>

#include "common/ui/bmp_file.h"
#include "hall/ui/hall_look.h"
#include "platform/application.h"
#include "platform/link_label.h"
#include "platform/page_view.h"

namespace hall {

LobbyPage::LobbyPage(const HallConfig& config, const Actions& actions)
    : m_caption(MakeCaption("双击游戏室进入", this)),
      m_tree(new RoomTree(this, actions.enterRoom)),
      m_refresh(MakeButton("刷新", this)),
      m_homeLink(MakeHomeLink(config.homeUrl, this)),
      m_exit(MakeButton("退出", this)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusProxy(m_tree);
  connect(m_refresh, &QPushButton::clicked, this, actions.refresh);
  connect(m_exit, &QPushButton::clicked, this, actions.exit);

  if (config.present) {
    m_homeLink->hide();
    auto* browser = new platform::PageView(this);
    // Its pictures and fonts take long to load.
    platform::AfterFirstWindow(browser, [browser, url = config.homeUrl] { browser->Navigate(url); });
    m_browser = browser;
  } else {
    m_hallPicture = common::CBmpFile("hool.bmp").Bitmap();
  }
}

void LobbyPage::resizeEvent(QResizeEvent* /*event*/) {
  m_caption->setGeometry(10, 10, 240, 22);
  m_tree->setGeometry(10, 34, 240, height() - 96);
  m_refresh->setGeometry(20, height() - 53, 40, 22);
  m_homeLink->setGeometry(100, height() - 53, 40, 22);
  m_exit->setGeometry(180, height() - 53, 40, 22);
  if (m_browser) m_browser->setGeometry(260, 0, width() - 280, height() - 20);
}

void LobbyPage::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), kHallBackColour);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(QRect(width() - height(), 0, height(), height()), m_hallPicture);
}

}  // namespace hall
