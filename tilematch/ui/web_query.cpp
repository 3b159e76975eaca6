#include "tilematch/ui/web_query.h"

#include <QAuthenticator>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <exception>
#include <utility>

#include "common/rules/text_lines.h"

namespace tilematch {
namespace {

constexpr std::size_t kLongestAnswer = 79;
constexpr int kOk = 200;
constexpr int kUnauthorized = 401;

// Gives a query up, wherever it has got to. The player is told the same whatever the code.
struct CWebQueryException : std::exception {
  enum Code { kNetworkFailure = 0, kBadUrlOrNoCredentials = 1, kBrokenRedirection = 2 };

  explicit CWebQueryException(Code reason) : code(reason) {}

  Code code;
};

[[noreturn]] void ThrowWebQueryException(CWebQueryException::Code code) { throw CWebQueryException(code); }

struct Response {
  int status = 0;
  QString location;
  std::string text;

  bool IsRedirection() const { return status >= 301 && status <= 303; }
};

// `inTag` carries an open tag over to the next piece of the same body.
std::string StripTags(const QByteArray& piece, bool& inTag) {
  std::string text;
  for (const char character : piece) {
    if (!inTag && character != '<') text += character;
    inTag = inTag ? character != '>' : character == '<';
  }
  return text;
}

QUrl HttpUrl(const QString& text, CWebQueryException::Code otherwise) {
  QUrl url(text);
  if (url.scheme() != "http" || url.host().isEmpty()) ThrowWebQueryException(otherwise);
  return url;
}

QNetworkRequest RequestFor(const QUrl& url) {
  QNetworkRequest request(url);
  request.setRawHeader("Accept", "text/*");
  request.setRawHeader("User-Agent", "vobtr");
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  return request;
}

// One request and its response.
class Exchange : public QObject {
 public:
  Exchange(const QUrl& url, CredentialsPrompt prompt, std::chrono::milliseconds patience)
      : m_prompt(std::move(prompt)) {
    // Started first, because setting up a program's first request takes a noticeable part of the time.
    m_deadline.setTimerType(Qt::PreciseTimer);
    m_deadline.start(patience);
    m_reply = m_network.get(RequestFor(url));
    connect(&m_network, &QNetworkAccessManager::authenticationRequired, this, &Exchange::OnChallenge);
    connect(m_reply, &QNetworkReply::readyRead, this, &Exchange::OnBody);
    connect(m_reply, &QNetworkReply::finished, &m_loop, &QEventLoop::quit);
    connect(&m_deadline, &QTimer::timeout, &m_loop, &QEventLoop::quit);
  }

  Response Await() {
    m_loop.exec(QEventLoop::ExcludeUserInputEvents);
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (!HasEnough() && !HasWholeBody()) ThrowWebQueryException(CWebQueryException::kNetworkFailure);
    if (status == kUnauthorized && !m_credentialsSent) {
      ThrowWebQueryException(CWebQueryException::kBadUrlOrNoCredentials);
    }
    return {status, m_reply->rawHeader("Location"), m_text};
  }

 private:
  bool HasEnough() const { return m_text.size() > kLongestAnswer; }

  // Qt counts a status such as 404 among the errors, but its body is as good as any.
  bool HasWholeBody() const {
    const QNetworkReply::NetworkError error = m_reply->error();
    return m_reply->isFinished() && (error == QNetworkReply::NoError || error >= QNetworkReply::ContentAccessDenied);
  }

  void OnBody() {
    m_text += StripTags(m_reply->readAll(), m_inTag);
    if (HasEnough()) m_loop.quit();
  }

  void OnChallenge(QNetworkReply* /*reply*/, QAuthenticator* authenticator) {
    if (!m_prompt) return;
    m_deadline.stop();
    if (const auto credentials = std::exchange(m_prompt, {})(m_reply->url().host())) {
      authenticator->setUser(credentials->user);
      authenticator->setPassword(credentials->password);
      m_credentialsSent = true;
    }
    m_deadline.start();
  }

  QNetworkAccessManager m_network;
  QNetworkReply* m_reply = nullptr;  // Owned by m_network.
  CredentialsPrompt m_prompt;
  QEventLoop m_loop;
  QTimer m_deadline;
  std::string m_text;
  bool m_inTag = false;
  bool m_credentialsSent = false;
};

}  // namespace

std::optional<std::string> WebQuery(const QString& url, const CredentialsPrompt& prompt,
                                    std::chrono::milliseconds patience) {
  try {
    Response response = Exchange(HttpUrl(url, CWebQueryException::kBadUrlOrNoCredentials), prompt, patience).Await();
    if (response.IsRedirection()) {
      response = Exchange(HttpUrl(response.location, CWebQueryException::kBrokenRedirection), {}, patience).Await();
      if (response.status != kOk) ThrowWebQueryException(CWebQueryException::kBrokenRedirection);
    }
    return std::string(common::CutGbk(response.text, kLongestAnswer));
  } catch (const CWebQueryException&) {
    return std::nullopt;
  }
}

}  // namespace tilematch
