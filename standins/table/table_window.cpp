#include "standins/table/table_window.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

#include "hall/net/lobby_message.h"
#include "hall/net/trailed_message.h"
#include "platform/fonts.h"
#include "platform/gbk_limit.h"
#include "platform/palette.h"
#include "platform/sprite.h"

namespace standins {
namespace {

constexpr int kLongestWords = 80;
constexpr int kLinesKept = 500;
constexpr QSize kTalkSize{440, 150};

QLabel* Caption(const QString& text, const QFont& font) {
  auto* label = new QLabel(text);
  label->setTextFormat(Qt::PlainText);
  label->setFont(font);
  return label;
}

QLayout* PlayerColumn(const Player& player) {
  auto* portrait = new QLabel;
  portrait->setPixmap(platform::LoadSprite(player.isMale ? "table/man_resting_top" : "table/woman_resting_top"));
  auto* name = Caption(player.nickname + (player.isLocal ? "（我）" : ""), platform::TextFont(15, QFont::Bold));
  auto* details = Caption(QString("%1号座 · %2分").arg(player.seat + 1).arg(player.score), platform::TextFont(12));

  auto* column = new QVBoxLayout;
  column->setSpacing(3);
  for (QLabel* label : {portrait, name, details}) column->addWidget(label, 0, Qt::AlignHCenter);
  return column;
}

QWidget* PlayerRow(const std::vector<Player>& players) {
  auto* row = new QFrame;
  row->setStyleSheet(QString("QFrame { background: %1; border-radius: 8px } QLabel { color: %2 }")
                         .arg(platform::kJade.darker(130).name(), platform::kLightPaper.name()));
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(18, 10, 18, 12);
  layout->setSpacing(18);
  for (const Player& player : players) layout->addLayout(PlayerColumn(player));
  return row;
}

}  // namespace

TableWindow::TableWindow()
    : m_layout(new QVBoxLayout(this)),
      m_players(PlayerRow({})),
      m_talk(new QPlainTextEdit),
      m_input(new QLineEdit),
      m_hall([this] { emit Dismissed(); }),
      m_service([this](const QByteArray& bytes) { OnTableMessage(bytes.constData()); }) {
  m_talk->setReadOnly(true);
  m_talk->setMaximumBlockCount(kLinesKept);
  m_talk->setFixedHeight(kTalkSize.height());
  m_talk->setMinimumWidth(kTalkSize.width());
  m_talk->setPlaceholderText("这是演示用的游戏桌：没有棋牌，只能给同桌传话。");
  platform::LimitToGbkBytes(m_input, kLongestWords);

  auto* say = new QPushButton("发送");
  say->setDefault(true);
  connect(say, &QPushButton::clicked, this, &TableWindow::Say);
  auto* leave = new QPushButton("离开");
  connect(leave, &QPushButton::clicked, this, &TableWindow::reject);

  auto* controls = new QHBoxLayout;
  controls->addWidget(m_input, 1);
  controls->addWidget(say);
  controls->addWidget(leave);
  m_layout->setSizeConstraint(QLayout::SetFixedSize);
  m_layout->addWidget(m_players);
  m_layout->addWidget(m_talk);
  m_layout->addLayout(controls);
}

bool TableWindow::Link(const QString& prefix) {
  const QString topic = "system";
  return m_hall.Connect(prefix + "srv", topic) && m_service.Register(prefix + "cli", topic);
}

void TableWindow::reject() {
  SendToServer(Request::LeaveTable);
  QDialog::reject();
}

void TableWindow::OnTableMessage(std::string_view message) {
  if (message.empty()) return;
  switch (static_cast<TableMessage>(message.front())) {
    case TableMessage::LeftRoom:
      return emit Dismissed();
    case TableMessage::GameEnded:
      return hide();
    case TableMessage::Forwarded:
      return OnServerMessage(message.substr(1));
    case TableMessage::GameStarted:
    case TableMessage::Returned:
    case TableMessage::Watching:
      if (const std::optional<TableState> state = ParseTableState(message)) ShowTable(*state);
  }
}

void TableWindow::OnServerMessage(std::string_view message) {
  if (!message.starts_with(static_cast<char>(Reply::TableTalk))) return;
  message.remove_prefix(1);
  if (hall::TakeNumber(message)) m_talk->appendPlainText(hall::Utf8ToAnsi(message));
}

void TableWindow::ShowTable(const TableState& state) {
  const auto local = std::ranges::find(state.players, true, &Player::isLocal);
  const QString role = local == state.players.end() ? "旁观" : local->nickname;
  setWindowTitle(QString("第%1桌 - %2").arg(state.table + 1).arg(role));
  delete m_players;
  m_players = PlayerRow(state.players);
  m_layout->insertWidget(0, m_players);
  m_talk->clear();
  m_input->clear();
  m_input->setFocus();
  show();
  raise();
  activateWindow();
}

void TableWindow::Say() {
  const std::string words = hall::AnsiToUtf8(m_input->text());
  if (words.empty() || !hall::IsOneField(words)) return;
  SendToServer(Request::TableTalk, words);
  m_input->clear();
}

void TableWindow::SendToServer(Request request, const std::string& payload) {
  m_hall.Execute(hall::TrailedMessage(static_cast<char>(request) + payload) + '\0');
}

}  // namespace standins
