#include "gomoku/ui/board_export.h"

#include <sys/resource.h>

#include <QFile>
#include <QLineEdit>
#include <csignal>

#include "gomoku/tests/positions.h"
#include "gomoku/ui/export_dialog.h"
#include "platform/gbk.h"
#include "tests/support/window_test.h"

namespace gomoku {
namespace {

using support::FileBytes;

class BoardExportTest : public testing::Test {
 protected:
  QByteArray Export(ExportMode mode, int cellSize) {
    EXPECT_TRUE(m_export.Write("board", mode, cellSize));
    return FileBytes("board");
  }

  // Returns whether the dialog closed.
  bool Save(ExportMode mode, const QString& cellSize, const QString& name) {
    ExportDialog dialog(nullptr, m_export, mode);
    support::Show(dialog);
    dialog.findChild<QLineEdit*>("cellSize")->setText(cellSize);
    dialog.findChild<QLineEdit*>("fileName")->setText(name);
    support::ClickButton(dialog, "保存");
    return !dialog.isVisible();
  }

  support::ScratchFolder m_folder;
  support::DialogScript m_dialogs;
  WZ m_game = GameOf({{0, 0}, {2, 13}});
  GomokuSettings m_settings;
  BoardExport m_export{m_game, m_settings};
};

TEST_F(BoardExportTest, TextIsSixteenLinesOfGbk) {
  QString expected = "15●┯┯┯┯┯┯┯┯┯┯┯┯┯┓\r\n";
  for (int row = 14; row > 2; --row) expected += QString("%1┠┼┼┼┼┼┼┼┼┼┼┼┼┼┨\r\n").arg(row, 2);
  expected += " 2┠┼○┼┼┼┼┼┼┼┼┼┼┼┨\r\n 1┗┷┷┷┷┷┷┷┷┷┷┷┷┷┛\r\n   A B C D E F G H I J K L M N O";
  const QByteArray file = Export(ExportMode::Text, 1);
  EXPECT_EQ(platform::FromGbk(file.toStdString()), expected);
  EXPECT_EQ(file.size(), 16 * 32 + 15 * 2);
}

TEST_F(BoardExportTest, PicturesHaveTheirExactHeaders) {
  const QByteArray oneBit = Export(ExportMode::OneBitPicture, 21);
  EXPECT_EQ(oneBit.size(), 14846);
  EXPECT_EQ(oneBit.left(62), QByteArray::fromHex("424d fe390000 00000000 3e000000 28000000 50010000 50010000 0100 0100"
                                                 "00000000 c0390000 c40e0000 c40e0000 02000000 02000000"
                                                 "00000000 ffffff00"));
  const QByteArray fourBits = Export(ExportMode::SixteenColourPicture, 20);
  EXPECT_EQ(fourBits.size(), 51318);
  EXPECT_EQ(fourBits.left(66),
            QByteArray::fromHex("424d 76c80000 00000000 76000000 28000000 40010000 40010000 0100 0400"
                                "00000000 00c80000 c40e0000 c40e0000 10000000 10000000"
                                "00000000 00008000 00800000"));
}

TEST_F(BoardExportTest, PicturesShowTheWholeBoardEvenBeyondTheScreen) {
  constexpr int kSize = 61;
  const struct {
    QPoint point;
    QColor colour, inOneBit;
  } spots[] = {
      {{16 * kSize - 1, 16 * kSize - 1}, Qt::blue, Qt::white},
      {{15 * kSize, 15 * kSize - 9}, Qt::yellow, Qt::black},    // A grid line,
      {{8 * kSize + 3, 8 * kSize + 3}, Qt::yellow, Qt::black},  // and a star point.
      {{kSize + 20, kSize}, Qt::black, Qt::black},
      {{kSize, kSize}, Qt::white, Qt::white},  // The number 1.
      {{3 * kSize + 20, 14 * kSize}, Qt::white, Qt::white},
      {{3 * kSize, 14 * kSize}, Qt::black, Qt::black},  // The middle of the number 2.
  };
  const QImage colours = QImage::fromData(Export(ExportMode::SixteenColourPicture, kSize));
  const QImage oneBit = QImage::fromData(Export(ExportMode::OneBitPicture, kSize));
  for (const auto& [point, colour, inOneBit] : spots) {
    EXPECT_EQ(colours.pixelColor(point).name(), colour.name()) << point.x();
    EXPECT_EQ(oneBit.pixelColor(point).name(), inOneBit.name()) << point.x();
  }
}

TEST_F(BoardExportTest, TheDialogStaysUntilAFileIsWritten) {
  EXPECT_FALSE(Save(ExportMode::Text, "none", "board"));
  EXPECT_FALSE(Save(ExportMode::Text, "20", ""));
  m_dialogs.ExpectMessage("游戏存档失败", "棋格大小不能超过256!");
  EXPECT_FALSE(Save(ExportMode::OneBitPicture, "99999999999", "board"));
  EXPECT_FALSE(QFile::exists("board"));

  EXPECT_TRUE(Save(ExportMode::OneBitPicture, "20px", "board"));
  for (const int answer : {1, 0}) {
    m_dialogs.ExpectMessage("游戏存档", "文件已存在!覆盖原来的文件吗?", answer);
    EXPECT_EQ(Save(ExportMode::Text, "20", "board"), answer == 0);
    EXPECT_EQ(FileBytes("board").size(), answer == 0 ? 542 : 12862);
  }
}

TEST_F(BoardExportTest, AFullDiskIsReportedAndSparesTheEarlierFile) {
  support::PutFile("board", "earlier");
  m_dialogs.ExpectMessage("游戏存档", "文件已存在!覆盖原来的文件吗?");
  m_dialogs.ExpectMessage("游戏存档失败", "文件名错误，无法存档!");

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit small{1000, usual.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  const bool closed = Save(ExportMode::OneBitPicture, "20", "board");
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_FALSE(closed);
  EXPECT_EQ(FileBytes("board"), "earlier");
}

}  // namespace
}  // namespace gomoku
