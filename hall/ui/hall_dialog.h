#pragma once

#include <QDialog>

#include "hall/files/hall_config.h"
#include "hall/net/client_socket.h"
#include "hall/net/table_link.h"
#include "hall/room/room_state.h"
#include "hall/ui/notice_queue.h"
#include "skinkit/dialog_skin.h"

class QStackedLayout;

namespace hall {

class CDlgConnect;
class CDlgRoom;
class LobbyPage;

// The hall's main window. It holds the connection and the room's state, shows the lobby or the room, and opens with the
// login on top. When it is finished, the program ends.
class CKqcliDlg : public QDialog, private HallOutlet {
 public:
  // `roomFile` is named from the program folder.
  CKqcliDlg(HallConfig config, const QString& roomFile, TableLink& tableLink);
  ~CKqcliDlg() override;

  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void OnInitDialog(const QString& roomFile);
  void ConnectPeers();

  bool SendPacket(std::string_view text) override;
  void SendToTable(std::string_view text) override;
  bool HasTableProgram() const override { return m_tableLink.HasConversation(); }
  void ShowNotice(const Notice& notice) override;
  void EndWith(const Notice& notice) override;
  void OnLoginAccepted() override;
  void OnLoginReply(LoginRefusal refusal) override;
  void UpdateOnlineCounts(std::string_view payload) override;

  void OnConnectionLost();
  void OnKeepAliveTimer();
  void OnRefresh();
  void SendRefreshRequest();
  void EnterRoom(int room, const RoomRecord& record);
  void ShowRoom(int room, const RoomRecord& record);
  void OnRoomLeft();
  void OnAbout();
  void Exit();

  HallConfig m_config;
  TableLink& m_tableLink;
  CClientSocket m_socket;
  RoomState m_room;
  NoticeQueue m_notices{this};
  QTimer m_keepAlive{this};
  bool m_ending = false;  // The last notice is on its way.

  QStackedLayout* m_pages = nullptr;
  LobbyPage* m_lobby = nullptr;
  CDlgRoom* m_roomDialog = nullptr;
  CDlgConnect* m_loginDialog = nullptr;  // Until the server accepts.
  skinkit::DialogSkin m_skin;
};

// Offers the hall's service to table programs, and tells the user if that fails.
bool StartTableLinkServer(TableLink& tableLink, const QString& prefix, QWidget* window);

}  // namespace hall
