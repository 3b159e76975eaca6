#include "fivepath/ui/nuvo_window.h"

#include <QAction>
#include <QFile>
#include <QRegularExpression>

#include "fivepath/tests/layouts.h"
#include "fivepath/ui/board_geometry.h"
#include "fivepath/ui/board_view.h"
#include "tests/support/window_test.h"

namespace fivepath {
namespace {

using support::TriggerAction;

constexpr auto kHardStart = "ab.de ..c.. ..... ..... 12345";

class NuvoWindowTest : public testing::Test {
 protected:
  NuvoWindowTest() { support::Show(m_window); }

  void Lay(const char* layout) { m_window.Game().StartFrom(NewRootNode(ParseLayout(layout))); }
  std::string Board() { return ToText(m_window.Game().Root()); }
  QPoint PointAt(Cell cell) const { return BoardGeometry(m_view.size()).PointAt(cell); }
  void Click(Cell cell) { QTest::mouseClick(&m_view, Qt::LeftButton, {}, PointAt(cell)); }

  Qt::CursorShape CursorAt(QPoint point) {
    QMouseEvent move(QEvent::MouseMove, point, m_view.mapToGlobal(point), Qt::NoButton, {}, {});
    QApplication::sendEvent(&m_view, &move);
    return m_view.cursor().shape();
  }

  // The enabled items of the piece and direction menus, with a star on one that is marked.
  QString Offered() {
    static const QRegularExpression kItem("^&?([1-5上下左右])");
    QString offered;
    for (const QAction* action : m_window.findChildren<QAction*>()) {
      const QString name = kItem.match(action->text()).captured(1);
      if (!name.isEmpty() && action->isEnabled()) offered += name + (action->isChecked() ? "*" : "");
    }
    return offered;
  }

  support::ScratchFolder m_folder{DATA_FOLDER};
  support::DialogScript m_dialogs;
  NuvoWindow m_window;
  BoardView& m_view = *m_window.findChild<BoardView*>();
};

TEST_F(NuvoWindowTest, PaintingLeavesThePainterAsItFoundIt) {
  support::ExpectPainterKept(m_view.size(),
                             [&](QPainter& painter) { BoardPainter().Paint(painter, m_view.size(), m_window.Game()); });
}

TEST_F(NuvoWindowTest, TheMenusOfferJustWhatIsPossibleAndPlayAStep) {
  EXPECT_EQ(Offered(), "12345");
  Lay("a...b ..... ..... ..... 1.45.");
  TriggerAction(m_window, "&1");
  EXPECT_EQ(Offered(), "1*45上右");
  TriggerAction(m_window, "&4");
  TriggerAction(m_window, "&4");
  EXPECT_EQ(Offered(), "14*5上左");

  TriggerAction(m_window, "左(&L)");
  EXPECT_THAT(Board(), testing::AllOf(testing::EndsWith("14.5."), testing::Not(testing::StartsWith("a...b"))));
  EXPECT_EQ(Offered(), "145");
}

TEST_F(NuvoWindowTest, TheCrossShowsWhereAClickCounts) {
  EXPECT_EQ(CursorAt(PointAt({0, 4}) + QPoint(24, -24)), Qt::CrossCursor);
  EXPECT_EQ(CursorAt(PointAt({0, 4}) + QPoint(25, 0)), Qt::ArrowCursor);
  EXPECT_EQ(CursorAt(PointAt({0, 0})), Qt::ArrowCursor);
  EXPECT_EQ(CursorAt(PointAt({0, 3})), Qt::ArrowCursor);
  Click({0, 4});
  EXPECT_EQ(CursorAt(PointAt({0, 3})), Qt::CrossCursor);
  EXPECT_EQ(CursorAt(PointAt({1, 3})), Qt::ArrowCursor);
}

TEST_F(NuvoWindowTest, CapturesAreAnnouncedAndTheEndStartsANewGame) {
  Lay("..... .a.2. ..1.. ..... ....b");
  m_dialogs.ExpectMessage("吃子了", "厉害!");
  m_dialogs.ExpectMessage("游戏结束", "你赢了!");
  Click({2, 2});
  Click({2, 1});
  EXPECT_EQ(Board(), kHardStart);

  Lay("...a. .1b.. ..... ..... ....2");
  m_dialogs.ExpectMessage("子被吃", "笨蛋!");
  m_dialogs.ExpectMessage("游戏结束", "你输了!");
  Click({4, 4});
  Click({4, 3});
  EXPECT_EQ(Board(), kHardStart);
  EXPECT_EQ(Offered(), "12345");
}

TEST_F(NuvoWindowTest, ALevelsLayoutComesWithTheNextGame) {
  TriggerAction(m_window, "初级(&B)");
  m_dialogs.ExpectMessage("开始新游戏", "结束现在游戏,开始新游戏吗?", 1);
  TriggerAction(m_window, "开始新游戏(&N)");
  EXPECT_EQ(Board(), kHardStart);

  m_dialogs.ExpectMessage("开始新游戏", "结束现在游戏,开始新游戏吗?", 0);
  TriggerAction(m_window, "开始新游戏(&N)");
  EXPECT_EQ(Board(), ToText(StartLayout()));
}

TEST_F(NuvoWindowTest, TheHelpHasItsDiagramsAndTheAboutBoxCloses) {
  const QStringList pieces = QString(support::FileBytes("help/nuvo.html")).split("src=\"").mid(1);
  EXPECT_FALSE(pieces.isEmpty());
  for (const QString& piece : pieces) EXPECT_TRUE(QFile::exists("help/" + piece.section('"', 0, 0)));

  m_dialogs.Expect("关于走阵戏", [](QDialog& box) { support::ClickButton(box, "确认(&O)"); });
  TriggerAction(m_window, "关于(&A)...");
}

TEST(BoardGeometryTest, CentresTheBoardAndKeepsThePanelAtTheRightEdge) {
  const BoardGeometry wide({1300, 600});
  EXPECT_EQ(wide.PointAt({0, 0}), QPoint(400, 100));
  EXPECT_EQ(wide.Panel(), QRect(1200, 0, 100, 600));
  EXPECT_EQ(wide.MiniaturePointAt(BoardGeometry::Miniature::After, {4, 0}), QPoint(1283, 416));

  const BoardGeometry tall({350, 700});
  EXPECT_EQ(tall.PointAt({4, 4}), QPoint(250, 450));
  EXPECT_EQ(tall.Panel(), QRect(300, 200, 50, 300));
}

}  // namespace
}  // namespace fivepath
