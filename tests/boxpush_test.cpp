#include <QFile>

#include "tests/support/desktop_test.h"
#include "tests/support/sound_recorder.h"

namespace {

using BoxpushOnDesktop = support::DesktopTest;

TEST_F(BoxpushOnDesktop, SolvingLevelOneByKeysChimesAndLeadsToLevelTwo) {
  // With the music out of the way, whatever is heard is the chime.
  ASSERT_TRUE(QFile::remove("tarkel/Tarkel.mid"));
  const support::SoundRecorder recorder;
  support::Program program("tarkel/Tarkel");
  const support::Window window = program.AwaitWindow("搬仓工 : 第1关");
  window.Press("Down Up Left Left Right Up Up Down Right");
  EXPECT_EQ(recorder.Peak(), 0);
  window.SaveScreenshot("boxpush");

  window.Press("Right");
  program.AwaitWindow("选关").Press("Return");
  program.AwaitWindow("搬仓工 : 第2关");
  EXPECT_TRUE(support::WaitUntil([&] { return recorder.Peak() > 0.1; }));

  window.Press("alt+g x");
  EXPECT_EQ(program.AwaitExit(), 0);
}

TEST_F(BoxpushOnDesktop, PlaysItsMusicFromTheStart) {
  const support::SoundRecorder recorder;
  const support::Program program("tarkel/Tarkel");
  EXPECT_TRUE(support::WaitUntil([&] { return recorder.Peak() > 0.02; }));
}

}  // namespace
