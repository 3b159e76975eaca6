#pragma once

#include <QImage>
#include <QString>

#include "gomoku/rules/settings.h"
#include "gomoku/rules/wz.h"

namespace gomoku {

enum class ExportMode { OneBitPicture, SixteenColourPicture, Text };

// Writes a position to a file for use outside the game.
class BoardExport {
 public:
  static constexpr int kLargestCellSize = 256;

  BoardExport(const WZ& game, const GomokuSettings& settings) : m_game(game), m_settings(settings) {}

  // `cellSize`, from 1 to the largest, is for pictures. On failure an earlier file stays as it was.
  [[nodiscard]] bool Write(const QString& path, ExportMode mode, int cellSize) const;

 private:
  QString Text() const;
  QImage Picture(int cellSize) const;

  const WZ& m_game;
  const GomokuSettings& m_settings;
};

}  // namespace gomoku
