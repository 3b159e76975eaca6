#pragma once

#include <QDialog>

#include "platform/local_link.h"
#include "standins/commands.h"
#include "standins/table/table_state.h"

class QLineEdit;
class QPlainTextEdit;
class QVBoxLayout;

namespace standins {

// A game table without a game: it shows who is there and passes words among them. It stays hidden until the hall says
// that a game starts or is watched, and hides again when that is over.
class TableWindow : public QDialog {
  Q_OBJECT

 public:
  TableWindow();

  // Finds the hall's service and offers the table's. `prefix` is the argument with which the hall starts the program.
  [[nodiscard]] bool Link(const QString& prefix);

  // Leaves the table.
  void reject() override;

 signals:
  // The user has left the room, or the hall has ended.
  void Dismissed();

 private:
  void OnTableMessage(std::string_view message);
  void OnServerMessage(std::string_view message);
  void ShowTable(const TableState& state);
  void Say();
  void SendToServer(Request request, const std::string& payload = {});

  QVBoxLayout* m_layout;
  QWidget* m_players;
  QPlainTextEdit* m_talk;
  QLineEdit* m_input;
  platform::LinkConversation m_hall;
  platform::LinkService m_service;  // Last, so that its name is free by the time the hall sees the table go.
};

}  // namespace standins
