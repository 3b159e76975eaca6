#include "tilematch/ui/tile_sprites.h"

#include <QPainter>
#include <algorithm>

#include "platform/sprite.h"

namespace tilematch {
namespace {

// The easier games use only the first 21 or 28, so those differ the most.
constexpr std::array<const char*, kKindCount> kFaceNames{
    "peach",   "grapes",   "watermelon", "banana",   "orange",   "cherries", "lotus",     "sunflower", "bamboo",
    "panda",   "goldfish", "butterfly",  "frog",     "owl",      "lantern",  "teapot",    "fan",       "moon",
    "whale",   "mushroom", "aubergine",  "ladybird", "rabbit",   "tiger",    "pineapple", "umbrella",  "boat",
    "penguin", "plum",     "maple",      "crab",     "tortoise", "pig",      "gourd",     "kite",      "vase"};
constexpr std::array<const char*, kTileStyleCount> kBaseNames{"ivory", "jade", "porcelain", "bamboo", "rose", "lilac"};

constexpr QPoint kFaceOffset{1, 5};

auto LoaderFrom(const QString& folder) {
  return [folder](const char* name) { return platform::LoadSprite(folder + name); };
}

}  // namespace

TileSprites::TileSprites()
    : m_selectionMark(platform::LoadSprite("tilematch/selection_mark")),
      m_hintMark(platform::LoadSprite("tilematch/hint_mark")) {
  std::ranges::transform(kFaceNames, m_faces.begin(), LoaderFrom("tilematch/faces/"));
  std::ranges::transform(kBaseNames, m_bases.begin(), LoaderFrom("tilematch/bases/"));
}

void TileSprites::DrawTile(QPainter& painter, QPoint topLeft, int kind, int style, TileGame::Mark mark) const {
  painter.drawPixmap(topLeft, m_bases[style - 1]);
  if (mark == TileGame::Mark::Selected) painter.drawPixmap(topLeft, m_selectionMark);
  if (mark == TileGame::Mark::Hint) painter.drawPixmap(topLeft, m_hintMark);
  painter.drawPixmap(topLeft + kFaceOffset, m_faces[kind - 1]);
}

}  // namespace tilematch
