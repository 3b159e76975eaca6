#include <QBuffer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "platform/gbk.h"
#include "platform/gbk_limit.h"
#include "platform/help_viewer.h"
#include "platform/message_box.h"
#include "platform/page_view.h"
#include "platform/system_menu.h"
#include "tests/support/web_server.h"
#include "tests/support/window_test.h"

namespace platform {
namespace {

class WidgetsTest : public testing::Test {
 protected:
  static QByteArray SquarePng(const QColor& colour) {
    QImage square(40, 40, QImage::Format_RGB32);
    square.fill(colour);
    QBuffer buffer;
    square.save(&buffer, "PNG");
    return buffer.data();
  }

  static bool Shows(QWidget& widget, const QColor& colour) {
    const QImage image = widget.grab().toImage();
    for (int i = 0; i < 200 * 100; ++i) {
      if (image.pixelColor(i % 200, i / 200) == colour) return true;
    }
    return false;
  }

  support::ScratchFolder m_folder;
  support::DialogScript m_dialogs;
  QWidget m_window;
};

TEST_F(WidgetsTest, AMessageBoxShowsAllOfALongText) {
  m_dialogs.Expect("错误", [](QDialog& box) {
    const auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    EXPECT_EQ(label->size().expandedTo(label->sizeHint()), label->size());
    box.reject();
  });
  ShowMessage(&m_window, QString(22, u'岚') + "\n二\n三\n四", "错误", MessageIcon::Error);
}

TEST_F(WidgetsTest, StandardButtonsSpeakChinese) {
  m_dialogs.Expect("问", [](QDialog& dialog) {
    QPushButton* yes = static_cast<QMessageBox&>(dialog).findChild<QPushButton*>();
    EXPECT_EQ(yes->text(), "是(&Y)");
    yes->click();
  });
  EXPECT_TRUE(AskYesNo(&m_window, "?", "问"));
}

TEST_F(WidgetsTest, AByteLimitDropsTheNewTextAndKeepsTheOld) {
  QLineEdit field;
  LimitToGbkBytes(&field, 5);
  field.insert("ab");
  field.setCursorPosition(1);
  field.insert("岚川");
  EXPECT_EQ(field.text(), "a岚b");
}

TEST_F(WidgetsTest, TheSystemMenuLeavesTheRightButtonToAWindowThatUsesIt) {
  auto* menu = new SystemMenu(&m_window, SystemMenu::RightClick::BelongsToWindow);
  support::Show(m_window);
  for (const auto reason : {QContextMenuEvent::Mouse, QContextMenuEvent::Keyboard}) {
    QContextMenuEvent request(reason, {5, 5}, {5, 5});
    QApplication::sendEvent(&m_window, &request);
    EXPECT_EQ(menu->isVisible(), reason == QContextMenuEvent::Keyboard);
  }
}

TEST_F(WidgetsTest, HelpShowsALocalPageWithItsPictureOrSaysThatItIsMissing) {
  support::PutFile("Help.html", "<title>说明</title><img src='RED.png'>");
  support::PutFile("red.png", SquarePng(Qt::red));
  ShowHelp(&m_window, "help.html");
  ShowHelp(&m_window, "help.html");
  const auto viewers = m_window.findChildren<QDialog*>();
  ASSERT_EQ(viewers.size(), 1);
  EXPECT_EQ(viewers[0]->windowTitle(), "说明");
  EXPECT_TRUE(Shows(*viewers[0], Qt::red));

  m_dialogs.ExpectMessage("帮助", "找不到帮助文件 " + m_folder.Path("gone.html"));
  ShowHelp(&m_window, "gone.html");
}

TEST_F(WidgetsTest, AWebPageGetsItsPicturesButNoLocalFile) {
  support::PutFile("red.png", SquarePng(Qt::red));
  support::WebServer server;
  const QByteArray localPicture = QUrl::fromLocalFile(m_folder.Path("red.png")).toEncoded();
  server.Serve("/a/page",
               QByteArray::fromStdString(ToGbk("首页")) + "<img src='blue.png'><img src='" + localPicture + "'>");
  server.Serve("/a/blue.png", SquarePng(Qt::blue));

  PageView view;
  view.Navigate(server.Url("/a/page"));
  support::Show(view);
  ASSERT_TRUE(support::WaitUntil([&] { return Shows(view, Qt::blue); }));
  EXPECT_TRUE(view.toPlainText().startsWith("首页"));
  EXPECT_FALSE(Shows(view, Qt::red));
}

}  // namespace
}  // namespace platform
