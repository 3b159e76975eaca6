#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "hall/room/outlets.h"

namespace hall {

// Stands in for the windows and writes down what leaves the room's code, one line each.
class Recorder : public HallOutlet, public RoomOutlet {
 public:
  std::vector<std::string> TakeLog() { return std::exchange(m_log, {}); }

  bool SendPacket(std::string_view text) override {
    Log("server ", text);
    return true;
  }
  void SendToTable(std::string_view text) override { Log("table ", text); }
  bool HasTableProgram() const override { return hasTableProgram; }
  void ShowNotice(const Notice& notice) override { Log("box ", Text(notice)); }
  void EndWith(const Notice& notice) override { Log("end ", Text(notice)); }
  void OnLoginAccepted() override { Log("accepted", ""); }
  void OnLoginReply(LoginRefusal refusal) override { Log("refused ", std::to_string(static_cast<int>(refusal))); }
  void UpdateOnlineCounts(std::string_view payload) override { Log("counts ", payload); }

  void AddChatLine(ChatColour colour, const QString& text) override {
    Log("chat" + std::to_string(static_cast<int>(colour)) + ' ', text.toStdString());
  }
  void AddUserRow(int slot) override { rows.push_back(slot); }
  void UpdateUserRow(int /*slot*/) override {}
  void RemoveUserRow(int slot) override { std::erase(rows, slot); }
  void RemoveAllUserRows() override { rows.clear(); }
  void RedrawTables() override {}

  bool hasTableProgram = true;
  std::vector<int> rows;

 private:
  static std::string Text(const Notice& notice) { return (notice.caption + '/' + notice.text).toStdString(); }
  void Log(const std::string& kind, std::string_view text) { m_log.push_back(kind + std::string(text)); }

  std::vector<std::string> m_log;
};

}  // namespace hall
