#pragma once

#include <QHash>
#include <QTextBrowser>
#include <QUrl>
#include <functional>
#include <optional>

class QNetworkAccessManager;

namespace platform {

// Shows a local or http(s) page with its pictures and follows its links. It runs no script, and a page from the network
// cannot reach local files.
class PageView : public QTextBrowser {
 public:
  explicit PageView(QWidget* parent = nullptr);

  // Takes a URL, or a file: address or path written the Windows way.
  void Navigate(const QString& address);

  QVariant loadResource(int type, const QUrl& name) override;

 private:
  using Receiver = std::function<void(const QUrl& source, const std::optional<QByteArray>& bytes)>;

  void Open(const QUrl& url);
  void FollowLink(const QUrl& link);
  void ShowPage(const QUrl& url, const std::optional<QByteArray>& bytes);
  void Download(const QUrl& url, Receiver receiver);

  QUrl m_page;
  QHash<QUrl, QImage> m_pictures;              // Of this page; null while on their way.
  QNetworkAccessManager* m_network = nullptr;  // Made on first use: it is slow to start.
  int m_visit = 0;                             // Tells answers for this page from those for an earlier one.
};

}  // namespace platform
