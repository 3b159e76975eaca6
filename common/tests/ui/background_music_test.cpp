#include "common/ui/background_music.h"

#include <QWidget>

#include "tests/support/sound_recorder.h"
#include "tests/support/window_test.h"

namespace common {
namespace {

TEST(BackgroundMusicTest, PlaysPieceAfterPieceUntilSwitchedOff) {
  const support::ScratchFolder folder;
  const support::SoundRecorder recorder;
  support::PutFile("note.mid", support::OneNoteMidi());
  int pieces = 0;
  BackgroundMusic music([&] {
    ++pieces;
    return "note.mid";
  });
  music.SetOn(true);
  EXPECT_EQ(pieces, 0);

  QWidget window;
  support::Show(window);
  ASSERT_TRUE(support::WaitUntil([&] { return pieces == 2; }));
  EXPECT_GT(recorder.Peak(), 0.02);

  music.SetOn(false);
  const double silentFrom = recorder.Seconds() + 0.2;
  ASSERT_TRUE(support::WaitUntil([&] { return recorder.Seconds() > silentFrom + 1.5; }));
  EXPECT_EQ(recorder.Peak(silentFrom), 0);
}

}  // namespace
}  // namespace common
