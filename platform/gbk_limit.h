#pragma once

class QLineEdit;

namespace platform {

// Lets the field take at most `maxBytes` of GBK; what is typed or pasted beyond that is dropped.
void LimitToGbkBytes(QLineEdit* field, int maxBytes);

}  // namespace platform
