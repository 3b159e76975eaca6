// Runs the sanitized programs with damaged files and random input. With THOROUGH=1 in the environment each file is
// damaged on its own and each program gets 10,000 inputs, and 2,000 in a read-only folder; that takes the better part
// of an hour.

#include <linux/capability.h>
#include <sys/prctl.h>

#include <QDirIterator>
#include <QProcess>
#include <QRandomGenerator>
#include <algorithm>
#include <filesystem>
#include <optional>

#include "tests/support/programs.h"
#include "tests/support/window_test.h"

namespace {

using support::FileBytes;
using support::PutFile;

enum class Damage { Missing, Empty, CutShort, Noise };

constexpr int kLongestRunMs = 200'000;
const bool kThorough = qEnvironmentVariableIsSet("THOROUGH");

void Inflict(Damage damage, const QString& path) {
  QByteArray bytes = FileBytes(path);
  QRandomGenerator noise(1);
  if (damage == Damage::Empty) bytes.clear();
  if (damage == Damage::CutShort) bytes.truncate(bytes.size() / 2);
  if (damage == Damage::Noise) std::ranges::generate(bytes, [&] { return static_cast<char>(noise()); });
  PutFile(path, bytes);
  if (damage == Damage::Missing) QFile::remove(path);
}

class AbuseTest : public testing::TestWithParam<const char*> {
 protected:
  struct Outcome {
    int exitCode = 0;
    int inputsSent = 0;
  };

  // A copy of the program's own folder, with the files that the hall writes as it is used. The launcher's is the whole
  // tree, of which it needs only its skin.
  void MakeFreshCopy() {
    m_folder.reset();
    const QFileInfo program(QDir(BUILT_TREE).filePath(GetParam()));
    const bool isLauncher = program.dir() == QDir(BUILT_TREE);
    m_folder.emplace(isLauncher ? QString() : program.path());
    if (program.dir().dirName() == "kqcli") {
      PutFile("user.dat", "0\r\r\nann\r\r\npw\r\r\nbob\r\r\n\r\r\n");
      PutFile("proxy.cfg", "2\r\r\nlocalhost\r\r\n1080\r\r\nann\r\r\npw\r\r\n");
    }
    if (!isLauncher) return;
    QFile::copy(program.filePath(), program.fileName());
    std::filesystem::copy(BUILT_TREE "/skin", "skin", std::filesystem::copy_options::recursive);
  }

  static QMap<QString, QByteArray> Contents() {
    QMap<QString, QByteArray> contents;
    for (const QString& file : DataFiles()) contents[file] = FileBytes(file);
    return contents;
  }

  // The files that have been changed, made or removed.
  static std::string ChangedSince(const QMap<QString, QByteArray>& before) {
    const QMap<QString, QByteArray> now = Contents();
    QStringList changed;
    for (const QString& file : QStringList(before.keys()) + now.keys()) {
      if (before.value(file) != now.value(file) || before.contains(file) != now.contains(file)) changed << file;
    }
    changed.removeDuplicates();
    return changed.join(' ').toStdString();
  }

  static QStringList DataFiles() {
    QStringList files;
    for (QDirIterator entries(".", QDir::Files, QDirIterator::Subdirectories); entries.hasNext();) {
      if (!entries.nextFileInfo().isExecutable()) files << entries.filePath();
    }
    return files;
  }

  // Fails the test if the program crashes, hangs or upsets a sanitizer.
  Outcome Run(int seed, int inputs) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
      environment.insert(name, m_home.path());
    }
    environment.insert("SDL_AUDIODRIVER", "dummy");
    environment.insert("ASAN_OPTIONS", "detect_leaks=0:abort_on_error=1");
    environment.insert("UBSAN_OPTIONS", "abort_on_error=1:print_stacktrace=1");
    environment.insert("QT_PLUGIN_PATH", PLUGIN_FOLDER);
    environment.insert("QT_QPA_GENERIC_PLUGINS", QString("monkey:%1:%2").arg(seed).arg(inputs));

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setChildProcessModifier([] { prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE); });  // Read-only binds root too.
    process.start(m_folder->Path(QFileInfo(GetParam()).fileName()), {});
    EXPECT_TRUE(process.waitForFinished(kLongestRunMs) && process.exitStatus() == QProcess::NormalExit)
        << "seed " << seed << ": " << process.errorString().toStdString() << '\n'
        << process.readAllStandardError().right(6000).toStdString();
    const QString report = QString::fromUtf8(process.readAllStandardOutput()).section("monkey sent ", -1);
    return {process.exitCode(), report.trimmed().toInt()};
  }

  QTemporaryDir m_home;
  std::optional<support::ScratchFolder> m_folder;
};

TEST_P(AbuseTest, SurvivesDamagedFiles) {
  MakeFreshCopy();
  // Bad settings may end a program before it reads anything else, so they are damaged apart from the rest.
  QList<QStringList> groups(2);
  for (const QString& file : DataFiles()) {
    groups[file.endsWith(".cfg") || file.endsWith(".ini") ? 0 : 1] << file;
    if (kThorough) groups << QStringList{file};
  }
  groups.removeAll(QStringList());

  for (const QStringList& files : groups) {
    for (const Damage damage : {Damage::Missing, Damage::Empty, Damage::CutShort, Damage::Noise}) {
      SCOPED_TRACE(files.join(' ').toStdString() + ", damage " + std::to_string(static_cast<int>(damage)));
      MakeFreshCopy();
      for (const QString& file : files) Inflict(damage, file);
      // Only the player's actions may rewrite a file, since what cannot be read may still be worth keeping.
      const QMap<QString, QByteArray> damaged = Contents();
      Run(static_cast<int>(damage), 0);
      EXPECT_EQ(ChangedSince(damaged), "");
      Run(static_cast<int>(damage), 15);
    }
  }
}

TEST_P(AbuseTest, RunsInAReadOnlyFolder) {
  MakeFreshCopy();
  QProcess::execute("chmod", {"-R", "a-w", "."});
  // A save is seldom reached before the input ends the program, which is then started again.
  for (int seed = 1, left = kThorough ? 2'000 : 100; left > 0 && !HasFailure(); ++seed) {
    const Outcome outcome = Run(seed, left);
    EXPECT_EQ(outcome.exitCode, 0);
    left -= std::max(outcome.inputsSent, 100);
  }
  QProcess::execute("chmod", {"-R", "u+w", "."});
}

TEST_P(AbuseTest, SurvivesRandomClicksAndKeys) {
  MakeFreshCopy();
  // Sooner or later the input ends the program; it is then started again, on the files that it left.
  for (int seed = 1, left = kThorough ? 10'000 : 300; left > 0 && !HasFailure(); ++seed) {
    const Outcome outcome = Run(seed, std::min(left, 500));
    ASSERT_EQ(outcome.exitCode, 0);
    ASSERT_GT(outcome.inputsSent, 0);
    left -= outcome.inputsSent;
  }
}

INSTANTIATE_TEST_SUITE_P(Every, AbuseTest, testing::ValuesIn(support::kPrograms),
                         [](const auto& program) { return QFileInfo(program.param).fileName().toStdString(); });

}  // namespace
