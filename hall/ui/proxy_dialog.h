#pragma once

#include <QDialog>

#include "hall/files/proxy_settings.h"

class QButtonGroup;
class QLineEdit;

namespace hall {

// Edits the proxy settings. 确定 changes them for the next connection and stores them.
class CDlgProxy : public QDialog {
 public:
  CDlgProxy(QWidget* parent, ProxySettings& settings);

 private:
  QLayout* MakeTypeChoice();
  QLayout* MakeFields();
  void OnOK();

  ProxySettings& m_settings;
  QButtonGroup* m_type;
  QLineEdit* m_host;
  QLineEdit* m_port;
  QLineEdit* m_user;
  QLineEdit* m_password;
};

}  // namespace hall
