#pragma once

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <optional>

#include "hall/net/local_address.h"
#include "hall/tests/scripted_peer.h"
#include "hall/ui/hall_dialog.h"

namespace hall {

// A hall on a copy of its shipped files, with a scripted peer for its server.
class HallFixture : public testing::Test {
 protected:
  HallFixture() { m_config.serverPort = m_server.Port(); }

  void OpenHall(const QString& roomFile = "room.cfg") {
    m_hall.emplace(m_config, roomFile, m_link);
    support::Show(*m_hall);
    ASSERT_TRUE(support::WaitUntil([this] { return Login().isVisible(); }));
  }

  template <typename Widget>
  Widget& Find(const QString& name = {}) {
    auto* widget = m_hall->findChild<Widget*>(name);
    if (!widget) throw std::runtime_error("no such widget: " + name.toStdString());
    return *widget;
  }

  QDialog& Login() { return Find<QDialog>("login"); }

  void SubmitLogin(const QString& name, const QString& password) {
    Find<QComboBox>().setEditText(name);
    Find<QLineEdit>("password").setText(password);
    support::ClickButton(Login(), "登录");
  }

  // Up to the server's answer.
  void StartLogin() {
    SubmitLogin("岚", "pw");
    m_server.Accept();
    m_server.Expect("\3C127.0.0.1\1" + LocalAddress().toStdString() + "\1岚\1pw\0"s);
  }

  void LogIn() {
    StartLogin();
    m_server.Send("\x17\0"s);
    m_server.Expect("\1\xE1\xB0\1\1\0"s);
  }

  void AwaitStatus(const QString& text) {
    const QLabel& status = Find<QLabel>("status");
    EXPECT_TRUE(support::WaitUntil([&] { return status.text() == text; })) << status.text().toStdString();
  }

  void ExpectNotice(const QString& caption, const QString& text) {
    m_dialogs.Expect(caption, [text](QDialog& box) {
      EXPECT_EQ(box.findChild<QLabel*>("text")->text(), text);
      support::ClickButton(box, "确定");
    });
  }

  void AwaitDialogs() {
    ASSERT_TRUE(support::WaitUntil([this] { return m_dialogs.IsFinished(); }));
  }
  void AwaitEnd() {
    ASSERT_TRUE(support::WaitUntil([this] { return !m_hall->isVisible(); }));
  }

  support::ScratchFolder m_folder{DATA_FOLDER};
  support::DialogScript m_dialogs;
  ScriptedPeer m_server;
  HallConfig m_config = HallConfig::Load();
  TableLink m_link;
  std::optional<CKqcliDlg> m_hall;
};

// Puts a program at `path` that only writes its arguments, one a line, into the file "arguments".
inline void PutArgumentWriter(const QString& path) {
  QDir().mkpath(QFileInfo(path).path());
  support::PutFile(path, "#!/bin/sh\nprintf '%s\\n' \"$@\" >arguments.new && mv arguments.new arguments\n");
  QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

inline QByteArray TakeWrittenArguments() {
  EXPECT_TRUE(support::WaitUntil([] { return QFile::exists("arguments"); }));
  QByteArray arguments = support::FileBytes("arguments");
  QFile::remove("arguments");
  return arguments;
}

}  // namespace hall
