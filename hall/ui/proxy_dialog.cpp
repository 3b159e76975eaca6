#include "hall/ui/proxy_dialog.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include "hall/files/line_reader.h"
#include "platform/gbk_limit.h"

namespace hall {

CDlgProxy::CDlgProxy(QWidget* parent, ProxySettings& settings)
    : QDialog(parent),
      m_settings(settings),
      m_type(new QButtonGroup(this)),
      m_host(new QLineEdit(settings.host)),
      m_port(new QLineEdit(QString::number(settings.port))),
      m_user(new QLineEdit(settings.user)),
      m_password(new QLineEdit(settings.password)) {
  setWindowTitle("设置代理服务器");

  auto* ok = new QPushButton("确定");
  auto* cancel = new QPushButton("取消");
  connect(ok, &QPushButton::clicked, this, &CDlgProxy::OnOK);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);

  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->setContentsMargins(20, 18, 20, 14);
  layout->setSpacing(12);
  layout->addLayout(MakeTypeChoice());
  layout->addLayout(MakeFields());
  layout->addLayout(buttons);
  ok->setDefault(true);
}

QLayout* CDlgProxy::MakeTypeChoice() {
  auto* row = new QHBoxLayout;
  for (const auto& [type, text] :
       {std::pair(ProxyType::None, "不使用代理上网"), std::pair(ProxyType::Socks4, "使用Sock4协议"),
        std::pair(ProxyType::Socks5, "使用Sock5协议")}) {
    auto* button = new QRadioButton(text);
    button->setChecked(type == m_settings.type);
    m_type->addButton(button, static_cast<int>(type));
    row->addWidget(button);
  }
  return row;
}

QLayout* CDlgProxy::MakeFields() {
  for (QLineEdit* field : {m_host, m_user, m_password}) platform::LimitToGbkBytes(field, LineReader::kLongestField);
  m_port->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,5}"), m_port));
  m_port->setMaximumWidth(80);
  m_password->setEchoMode(QLineEdit::Password);

  auto* form = new QFormLayout;
  form->setLabelAlignment(Qt::AlignRight);
  form->addRow("代理服务器地址:", m_host);
  form->addRow("端口:", m_port);
  form->addRow(new QLabel("如果您的代理服务器需要身份验证，请输入用户名和密码："));
  form->addRow("用户名:", m_user);
  form->addRow("密码:", m_password);
  return form;
}

void CDlgProxy::OnOK() {
  m_settings = {.type = static_cast<ProxyType>(m_type->checkedId()),
                .host = m_host->text().trimmed(),
                .port = m_port->text().toInt(),
                .user = m_user->text(),
                .password = m_password->text()};
  m_settings.Save();  // In a read-only folder they still hold for this run.
  accept();
}

}  // namespace hall
