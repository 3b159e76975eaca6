#include "xiangqi/ui/chess_dialog.h"

#include <QAction>
#include <QFile>
#include <QPushButton>

#include "platform/palette.h"
#include "tests/support/window_test.h"
#include "xiangqi/tests/boards.h"
#include "xiangqi/tests/games.h"
#include "xiangqi/ui/board_view.h"

namespace xiangqi {
namespace {

using support::TriggerAction;
using support::WaitUntil;
using testing::ElementsAre;

constexpr QColor kMarkColour{255, 0, 255};

QByteArray Slots(std::vector<std::int32_t> values) {
  return {reinterpret_cast<const char*>(values.data()), std::ssize(values) * 4};
}

class ChessDialogTest : public testing::Test {
 protected:
  void Open() { support::Show(m_dialog.emplace(common::Random(1))); }
  ChessGame& Game() { return m_dialog->Game(); }
  BoardView& View() { return *m_dialog->findChild<BoardView*>(); }
  QImage Picture(const char* square) { return View().grab(View().PieceRect(ParseSquare(square))).toImage(); }

  void Click(Square square) { QTest::mouseClick(&View(), Qt::LeftButton, {}, View().PieceRect(square).center()); }
  void Play(Move move) {
    Click(move.Source());
    Click(move.Destination());
  }
  bool AwaitComputer() {
    return WaitUntil([&] { return Game().State() != GameState::ComputerThinking; });
  }

  void GiveUp() {
    m_dialogs.ExpectMessage("结束", "这一局结束吗?");
    TriggerAction(*m_dialog, "结束棋局(&E)");
  }

  QStringList Items(bool (QAction::*property)() const, bool value) {
    QStringList texts;
    for (const QAction* action : m_dialog->findChildren<QAction*>()) {
      if (action->isCheckable() && (action->*property)() == value) texts << action->text().section('(', 0, 0);
    }
    return texts;
  }
  QStringList MarkedItems() { return Items(&QAction::isChecked, true); }
  QStringList GreyItems() { return Items(&QAction::isEnabled, false); }

  support::ScratchFolder m_folder{DATA_FOLDER};
  support::DialogScript m_dialogs;
  std::optional<CChessDlg> m_dialog;
};

TEST_F(ChessDialogTest, TheComputerBeatsAimlessPlayAndRestartBringsBackTheOpening) {
  Open();
  const QImage opening = View().grab().toImage();
  m_dialogs.ExpectMessage("本局结束", "请再接再厉！");
  while (Game().IsRunning()) {
    Play(LegalMoves(Game().Position()).front());
    ASSERT_EQ(Game().State(), GameState::ComputerThinking);
    ASSERT_TRUE(AwaitComputer());
  }
  support::ClickButton(*m_dialog, "重新开始");
  EXPECT_EQ(View().grab().toImage(), opening);
}

TEST_F(ChessDialogTest, AnnouncesEachEndingOfATwoPlayerGame) {
  Open();
  GiveUp();
  TriggerAction(*m_dialog, "双人对弈(&M)");
  for (const auto& [script, message] :
       {std::pair(kRedMates, "祝贺你取得胜利！"), std::pair(kBlackKeepsChecking, "长打作负，请不要气馁！"),
        std::pair(kRedKeepsChecking, "电脑长打作负，祝贺你取得胜利！"),
        std::pair(kBothShuffle, "双方不变作和，辛苦了！"), std::pair(Stroll(50), "超过自然限着作和，辛苦了！")}) {
    TriggerAction(*m_dialog, "新棋局(&N)");
    Game().Position() = MakePosition(script.board);
    m_dialogs.ExpectMessage("本局结束", message);
    for (const Move move : ParseMoves(script.moves)) Play(move);
    ASSERT_TRUE(m_dialogs.IsFinished()) << message;
  }
}

TEST_F(ChessDialogTest, TheSelectedPiecePulsesAndAMoveLeavesItsMarks) {
  Open();
  const QImage full = Picture("h2");
  Click(ParseSquare("h2"));
  const QImage small = Picture("h2");
  EXPECT_NE(small, full);
  EXPECT_TRUE(WaitUntil([&] { return Picture("h2") == full; }));
  EXPECT_TRUE(WaitUntil([&] { return Picture("h2") == small; }));

  Click(ParseSquare("e2"));
  const QImage board = View().grab().toImage();
  for (const QPoint corner : {QPoint(372, 372), QPoint(390, 390), QPoint(210, 360), QPoint(252, 402)}) {
    EXPECT_EQ(board.pixelColor(corner), kMarkColour);
  }
}

TEST_F(ChessDialogTest, PlayingRedTheComputerOpensOnATurnedBoard) {
  support::PutFile("chess.cfg", Slots({0, 1, 0}));
  Open();
  ASSERT_TRUE(AwaitComputer());
  EXPECT_EQ(Game().Position().SideToMove(), kBlack);
  EXPECT_EQ(View().PieceRect(ParseSquare("i0")), QRect(7, 7, 48, 48));

  QTest::mouseClick(&View(), Qt::LeftButton, {}, {31, 481});
  EXPECT_EQ(Game().Selection(), ParseSquare("i9"));
}

TEST_F(ChessDialogTest, ClicksOnSeamsAndBesideTheBoardMiss) {
  Open();
  EXPECT_EQ(View().PointToCell({8, 8}), (Cell{0, 0}));
  EXPECT_EQ(View().PointToCell({456, 506}), (Cell{8, 9}));
  for (const QPoint point : {QPoint(3, 30), QPoint(57, 30), QPoint(30, 107), QPoint(460, 30), QPoint(30, 510)}) {
    EXPECT_EQ(View().PointToCell(point), std::nullopt);
  }
}

TEST_F(ChessDialogTest, AsksBeforeEndingAGameAndOffersTheSettingsOnlyBetweenGames) {
  Open();
  const auto* restart = m_dialog->findChild<QPushButton*>();
  Play(ParseMove("h2e2"));
  m_dialogs.ExpectMessage("新棋局", "结束游戏重新开始吗?", 1);
  TriggerAction(*m_dialog, "新棋局(&N)");
  m_dialogs.ExpectMessage("结束", "这一局结束吗?", 1);
  TriggerAction(*m_dialog, "结束棋局(&E)");
  EXPECT_TRUE(Game().LastMove());
  EXPECT_FALSE(restart->isVisible());
  EXPECT_THAT(GreyItems(), ElementsAre("初级", "中级", "高级", "电脑执红", "双人对弈"));

  GiveUp();
  TriggerAction(*m_dialog, "结束棋局(&E)");
  EXPECT_TRUE(restart->isVisible());
  EXPECT_THAT(GreyItems(), ElementsAre());
}

TEST_F(ChessDialogTest, SettingsLastToTheNextStartExceptTwoPlayers) {
  Open();
  GiveUp();
  TriggerAction(*m_dialog, "双人对弈(&M)");
  TriggerAction(*m_dialog, "中级(&Z)");
  EXPECT_EQ(support::FileBytes("chess.cfg"), Slots({1, 0, 1}));
  TriggerAction(*m_dialog, "电脑执红(&R)");
  EXPECT_EQ(support::FileBytes("chess.cfg"), Slots({1, 1, 1}));
  TriggerAction(*m_dialog, "电脑执红(&R)");
  TriggerAction(*m_dialog, "高级(&G)");
  TriggerAction(*m_dialog, "音乐(&Y)");
  EXPECT_EQ(support::FileBytes("chess.cfg"), Slots({2, 0, 0}));

  Open();
  EXPECT_THAT(MarkedItems(), ElementsAre("高级"));
}

TEST_F(ChessDialogTest, OddOrMissingFilesLeaveTheDefaults) {
  support::PutFile("chess.cfg", Slots({7, 2}));
  Open();
  EXPECT_THAT(MarkedItems(), ElementsAre("初级", "音乐"));

  QFile::remove("chess.cfg");
  QFile::remove("chess.bg");
  Open();
  EXPECT_THAT(MarkedItems(), ElementsAre("音乐"));
  EXPECT_EQ(Picture("e4").pixelColor(0, 0), platform::kPaper);
  TriggerAction(*m_dialog, "音乐(&Y)");
  EXPECT_FALSE(QFile::exists("chess.cfg"));
}

}  // namespace
}  // namespace xiangqi
