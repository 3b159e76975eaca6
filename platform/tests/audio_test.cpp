#include "platform/audio.h"

#include <QProcess>
#include <QWidget>

#include "tests/support/sound_recorder.h"
#include "tests/support/window_test.h"

// The mixer opens its device once in a process, so these tests rely on ctest giving each a process of its own.
namespace platform {
namespace {

using namespace std::chrono_literals;

class AudioTest : public testing::Test {
 protected:
  AudioTest() {
    support::PutFile("note.mid", support::OneNoteMidi());
    support::PutFile("beep.sox", "0 synth 0.25 sine 880\n");
    EXPECT_EQ(QProcess::execute(SOURCE_FOLDER "/../tools/make_sound", {"beep.sox", "beep.wav"}), 0);
  }

  support::ScratchFolder m_folder;
  QWidget m_window;
};

TEST_F(AudioTest, MusicIsHeardAndReportsItsEnd) {
  const support::SoundRecorder recorder;
  bool finished = false;
  ASSERT_TRUE(PlayMidi("NOTE.MID", &m_window, [&] { finished = true; }));
  ASSERT_TRUE(support::WaitUntil([&] { return finished; }));
  EXPECT_GT(recorder.Peak(), 0.02);
  EXPECT_GT(recorder.Strength(440), 10 * recorder.Strength(523));
}

TEST_F(AudioTest, AnEffectWaitsForTheFirstWindowAndIsThenHeard) {
  const support::SoundRecorder recorder;
  PlayWave("beep.wav");
  EXPECT_EQ(recorder.Seconds(), 0);
  support::Show(m_window);
  ASSERT_TRUE(support::WaitUntil([&] { return recorder.Peak() > 0.3; }));
  EXPECT_GT(recorder.Strength(880), 10 * recorder.Strength(660));
  EXPECT_EQ(PlayWave("beep.wav"), 250ms);
}

TEST_F(AudioTest, DamagedFilesAndAMissingSoundFontMeanSilence) {
  const support::SoundRecorder recorder;
  support::Show(m_window);
  support::PutFile("cut.wav", support::FileBytes("beep.wav").left(20));
  support::PutFile("cut.mid", support::OneNoteMidi().left(10));
  for (const char* name : {"missing", "cut.wav", "note.mid"}) EXPECT_EQ(PlayWave(name), 0ms) << name;
  for (const char* name : {"missing", "beep.wav"}) EXPECT_FALSE(PlayMidi(name, &m_window, {})) << name;
  PlayMidi("cut.mid", &m_window, {});
  ASSERT_TRUE(support::WaitUntil([&] { return recorder.Seconds() > 0.3; }));
  EXPECT_LT(recorder.Peak(), 0.001);

  qputenv("LANCHUAN_SOUND_FONT", "missing.sf2");
  EXPECT_FALSE(PlayMidi("note.mid", &m_window, {}));
  qunsetenv("LANCHUAN_SOUND_FONT");
}

TEST_F(AudioTest, NoDeviceMeansSilence) {
  support::Show(m_window);
  EXPECT_EQ(PlayWave("beep.wav"), 0ms);
  EXPECT_FALSE(PlayMidi("note.mid", &m_window, {}));
}

}  // namespace
}  // namespace platform
