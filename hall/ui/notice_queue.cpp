#include "hall/ui/notice_queue.h"

#include "hall/ui/message_dialog.h"

namespace hall {
namespace {

constexpr std::size_t kLongestQueue = 10;

}  // namespace

void NoticeQueue::Show(const Notice& notice, std::function<void()> afterwards) {
  if (m_entries.size() >= kLongestQueue && !afterwards) return;
  m_entries.push_back({notice, std::move(afterwards)});
  if (m_entries.size() == 1) OpenFirst();
}

void NoticeQueue::OpenFirst() {
  auto* box = new CDlgMessage(m_window, m_entries.front().notice);
  box->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(
      box, &QDialog::finished, m_window, [this] { OnFirstClosed(); },
      Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
  box->show();
}

void NoticeQueue::OnFirstClosed() {
  const std::function<void()> afterwards = std::move(m_entries.front().afterwards);
  m_entries.pop_front();
  if (!m_entries.empty()) OpenFirst();
  if (afterwards) afterwards();
}

}  // namespace hall
