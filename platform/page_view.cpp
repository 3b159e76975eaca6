#include "platform/page_view.h"

#include <QDesktopServices>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStringDecoder>

#include "platform/files.h"
#include "platform/gbk.h"
#include "platform/paths.h"

namespace platform {
namespace {

constexpr int kDownloadTimeoutMs = 15'000;
constexpr qint64 kLargestDownload = 8 << 20;

bool IsWeb(const QUrl& url) { return url.scheme() == "http" || url.scheme() == "https"; }

// Pages come in UTF-8 or in GBK, and GBK text is practically never valid UTF-8.
QString DecodePage(const QByteArray& bytes) {
  QStringDecoder utf8(QStringConverter::Utf8);
  const QString text = utf8.decode(bytes);
  return utf8.hasError() ? FromGbk(bytes.toStdString()) : text;
}

// Given nothing at all, the document would go looking for the picture on the disk by itself.
QImage OrBlank(QImage picture) {
  if (!picture.isNull()) return picture;
  QImage blank(1, 1, QImage::Format_ARGB32);
  blank.fill(Qt::transparent);
  return blank;
}

}  // namespace

PageView::PageView(QWidget* parent) : QTextBrowser(parent) {
  setOpenLinks(false);
  connect(this, &QTextBrowser::anchorClicked, this, &PageView::FollowLink);
}

void PageView::Navigate(const QString& address) {
  const QString fileScheme = "file://";
  if (address.startsWith(fileScheme, Qt::CaseInsensitive)) {
    return Open(QUrl::fromLocalFile(ResolvePath(address.mid(fileScheme.size()))));
  }
  const QString path = ResolvePath(address);
  Open(QFile::exists(path) ? QUrl::fromLocalFile(path) : QUrl::fromUserInput(address));
}

void PageView::Open(const QUrl& url) {
  ++m_visit;
  if (IsWeb(url)) return Download(url, std::bind_front(&PageView::ShowPage, this));
  ShowPage(url, url.isLocalFile() ? ReadFile(url.toLocalFile()) : std::nullopt);
}

void PageView::FollowLink(const QUrl& link) {
  const QUrl url = m_page.resolved(link);
  if (url.hasFragment() && url.matches(m_page, QUrl::RemoveFragment)) {
    scrollToAnchor(url.fragment());
  } else if (url.scheme() == "mailto") {
    QDesktopServices::openUrl(url);
  } else if (IsWeb(url) || (url.isLocalFile() && m_page.isLocalFile())) {
    Open(url);
  }
}

void PageView::ShowPage(const QUrl& url, const std::optional<QByteArray>& bytes) {
  m_page = url;
  m_pictures.clear();
  document()->clear();
  if (!bytes) return setPlainText("无法打开网页 " + url.toDisplayString());
  setHtml(DecodePage(*bytes));
  if (url.hasFragment()) scrollToAnchor(url.fragment());
}

QVariant PageView::loadResource(int type, const QUrl& name) {
  const QUrl url = m_page.resolved(name);
  const bool isLocal = url.isLocalFile() && m_page.isLocalFile();
  if (type != QTextDocument::ImageResource) {
    return DecodePage(isLocal ? ReadFile(url.toLocalFile()).value_or("") : "");
  }
  if (isLocal) return OrBlank(QImage(ResolvePath(url.toLocalFile())));

  if (IsWeb(url) && !m_pictures.contains(url)) {
    m_pictures.insert(url, {});
    Download(url, [this, url, name](const QUrl& /*source*/, const std::optional<QByteArray>& bytes) {
      m_pictures[url] = QImage::fromData(bytes.value_or(""));
      document()->addResource(QTextDocument::ImageResource, name, OrBlank(m_pictures[url]));
      document()->markContentsDirty(0, document()->characterCount());
    });
  }
  return OrBlank(m_pictures.value(url));
}

void PageView::Download(const QUrl& url, Receiver receiver) {
  if (!m_network) m_network = new QNetworkAccessManager(this);
  QNetworkRequest request(url);
  request.setTransferTimeout(kDownloadTimeoutMs);
  QNetworkReply* reply = m_network->get(request);
  connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received) {
    if (received > kLargestDownload) reply->abort();
  });
  connect(reply, &QNetworkReply::finished, this, [this, reply, visit = m_visit, receive = std::move(receiver)] {
    reply->deleteLater();
    if (visit != m_visit) return;
    receive(reply->url(), reply->error() == QNetworkReply::NoError ? std::optional(reply->readAll()) : std::nullopt);
  });
}

}  // namespace platform
