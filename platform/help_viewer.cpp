#include "platform/help_viewer.h"

#include <QDialog>
#include <QFile>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/fonts.h"
#include "platform/message_box.h"
#include "platform/page_view.h"
#include "platform/paths.h"

namespace platform {
namespace {

constexpr auto kViewerName = "helpViewer";

// Gives every game's help the same look.
constexpr auto kHelpStyle = R"(
  h1 { color: #1f2f45; }
  h2, h3 { color: #2f8570; margin-top: 18px; }
  p, li { line-height: 135%; }
  th { background-color: #e6dcc3; }
  em { color: #c43f2e; font-style: normal; }
)";

QDialog* MakeViewer(QWidget* window, const QString& page) {
  auto* view = new PageView;
  view->setFrameShape(QFrame::NoFrame);
  view->setFont(TextFont(15));
  view->document()->setDocumentMargin(24);
  view->document()->setDefaultStyleSheet(kHelpStyle);
  view->Navigate(page);

  auto* viewer = new QDialog(window);
  viewer->setObjectName(kViewerName);
  viewer->setAttribute(Qt::WA_DeleteOnClose);
  viewer->setWindowTitle(view->documentTitle().isEmpty() ? "帮助" : view->documentTitle());
  viewer->resize(QSize(720, 640).boundedTo(window->screen()->availableSize() * 0.9));
  auto* layout = new QVBoxLayout(viewer);
  layout->setContentsMargins({});
  layout->addWidget(view);
  return viewer;
}

}  // namespace

void ShowHelp(QWidget* window, const QString& path) {
  const QString page = ResolvePath(path);
  if (!QFile::exists(page)) return ShowMessage(window, "找不到帮助文件 " + page, "帮助", MessageIcon::Warning);

  auto* viewer = window->findChild<QDialog*>(kViewerName);
  if (!viewer) viewer = MakeViewer(window, page);
  viewer->show();
  viewer->raise();
  viewer->activateWindow();
}

}  // namespace platform
