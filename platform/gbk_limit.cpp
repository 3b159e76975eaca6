#include "platform/gbk_limit.h"

#include <QLineEdit>
#include <QValidator>

#include "platform/gbk.h"

namespace platform {
namespace {

class GbkLengthValidator : public QValidator {
 public:
  GbkLengthValidator(int maxBytes, QObject* parent) : QValidator(parent), m_maxBytes(maxBytes) {}

  // New text ends at the cursor, so that is where the excess is taken from.
  State validate(QString& input, int& cursor) const override {
    const QString tail = CutToGbkBytes(input.mid(cursor), m_maxBytes);
    const QString head = CutToGbkBytes(input.left(cursor), m_maxBytes - static_cast<int>(ToGbk(tail).size()));
    input = head + tail;
    cursor = static_cast<int>(head.size());
    return Acceptable;
  }

 private:
  int m_maxBytes;
};

}  // namespace

void LimitToGbkBytes(QLineEdit* field, int maxBytes) { field->setValidator(new GbkLengthValidator(maxBytes, field)); }

}  // namespace platform
