#pragma once

#include "tilematch/ui/web_query.h"

class QWidget;

namespace tilematch {

// Asks for the user name and password that `host` wants. Nothing if the player cancels.
std::optional<Credentials> AskCredentials(QWidget* parent, const QString& host);

}  // namespace tilematch
