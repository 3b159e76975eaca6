#pragma once

#include <QString>

namespace hall {

// Starts the program that fetches a new hall or a missing table program. Nothing is expected back.
void StartUpdater(const QString& argument);

}  // namespace hall
