#include <QSize>

#include "tests/support/desktop_test.h"

namespace {

using PuzzlesOnDesktop = support::DesktopTest;

TEST_F(PuzzlesOnDesktop, TheSystemMenuOpensTheAboutBoxAndEscapeEndsTheProgram) {
  struct Puzzle {
    const char* path;
    QString title;
    QSize size;
  };
  for (const Puzzle& puzzle : {Puzzle{"sanq/sanq", "彩石行", {760, 549}}, Puzzle{"qeb/qeb", "宝石换", {760, 549}},
                               Puzzle{"yuw/yuw", "彩球阵", {760, 540}}}) {
    SCOPED_TRACE(puzzle.path);
    support::Program program(puzzle.path);
    const support::Window window = program.AwaitWindow(puzzle.title);
    EXPECT_EQ(window.Geometry().size(), puzzle.size);

    window.Press("shift+F10 a");
    const support::Window about = program.AwaitWindow("关于" + puzzle.title);
    about.Press("Return");
    ASSERT_TRUE(support::WaitUntil([&] { return !about.IsVisible(); }));
    window.Press("Escape");
    EXPECT_EQ(program.AwaitExit(), 0);
  }
}

}  // namespace
