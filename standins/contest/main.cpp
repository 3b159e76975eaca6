// The stand-in contest service, at the installation setting CONTEST_HOST.

#include <QCoreApplication>
#include <QUrl>

#include "platform/installation.h"
#include "standins/contest/contest_service.h"
#include "standins/loopback.h"

int main(int argc, char** argv) {
  constexpr int kHttpPort = 80;
  const QCoreApplication application(argc, argv);
  const QUrl address("http://" + platform::InstallationSetting("CONTEST_HOST"));
  standins::ContestService service;
  return standins::ServeOnLoopback(service, address.host(), address.port(kHttpPort));
}
