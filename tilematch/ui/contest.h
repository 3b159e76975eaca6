#pragma once

#include <QString>
#include <string_view>

class QWidget;

// The internet contest. The game only asks a web service where to go; the game hall does the rest.
namespace tilematch {

struct ContestAnswer {
  enum class Kind { Error, Notice, RoomFile };

  Kind kind = Kind::Error;
  QString text;  // A message for the player, or the name of a file inside the hall's folder.
};

// Takes any GBK bytes: what it does not know, or cannot trust, is an Error.
ContestAnswer ParseContestAnswer(std::string_view answer);

// Asks the service and tells the player what it said. True if the hall has been started and takes over.
bool EnterContest(QWidget* window);

}  // namespace tilematch
