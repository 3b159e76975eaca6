#include "skinkit/frame_theme.h"

#include <QGuiApplication>
#include <QPalette>
#include <algorithm>

#include "skinkit/theme_file.h"

namespace skinkit {
namespace {

constexpr auto kPersonality = "Personality";
constexpr auto kColours = "Colours";
constexpr int kUsualFaceCount = 3;
constexpr int kLeastStretch = 20;
constexpr QColor kBarGrey{0xCF, 0xCF, 0xCF};

enum class Action { Close = 0, Maximize = 1, Minimize = 2 };

bool LoadBorder(BorderPicture& border, const ThemeFile& file, const QString& side, Qt::Orientation orientation) {
  if (!border.bitmap.LoadFile(file.PicturePath(kPersonality, side))) return false;
  border.orientation = orientation;
  const int length = border.Length();
  border.nearEnd = std::clamp(file.Number(kPersonality, side + "TopHeight"), 0, length - 1);
  border.farStart = std::clamp(length - file.Number(kPersonality, side + "BotHeight"), border.nearEnd + 1, length);
  return true;
}

TitleButtonPicture* ButtonFor(FrameTheme& theme, Action action) {
  switch (action) {
    case Action::Close:
      return &theme.close;
    case Action::Maximize:
      return theme.maximize.bitmap.IsLoaded() ? &theme.restore : &theme.maximize;
    case Action::Minimize:
      return &theme.minimize;
  }
  return nullptr;
}

bool LoadTitleButtons(FrameTheme& theme, const ThemeFile& file) {
  const int count = file.Number(kPersonality, "ButtonCount");
  const int statedFaces = file.Number(kPersonality, "ButtonImgCount", kUsualFaceCount);
  const int faces = statedFaces > 0 ? statedFaces : kUsualFaceCount;
  for (int i = 0; i < count; ++i) {
    const QString section = QString("Button%1").arg(i);
    TitleButtonPicture* button = ButtonFor(theme, static_cast<Action>(file.Number(section, "Action")));
    if (!button) continue;
    if (!button->bitmap.LoadFile(file.PicturePath(section, "ButtonImage"))) return false;
    button->place = {-file.Number(section, "XCoord"), file.Number(section, "YCoord"), button->bitmap.GetWidth() / faces,
                     button->bitmap.GetHeight()};
  }
  return true;
}

void ReadColours(FrameTheme& theme, const ThemeFile& file) {
  const QPalette system = QGuiApplication::palette();
  const QColor captionText = system.color(QPalette::HighlightedText);
  const QColor face = system.color(QPalette::Button);
  theme.titleText = file.ReadIniColor(kColours, "TitleText", captionText);
  theme.inactiveTitleText = file.ReadIniColor(kColours, "InactiveTitleText", captionText);
  if (theme.usesTran) theme.transColor = file.ReadIniColor(kColours, "TransColor", kMagenta);
  theme.barColor = file.ReadIniColor(kColours, "BarColor", kBarGrey);
  theme.menuColor = file.ReadIniColor(kColours, "MenuColor", kBarGrey);
  theme.buttonFace = file.ReadIniColor(kColours, "ButtonFace", face);
  theme.buttonText = file.ReadIniColor(kColours, "ButtonText", system.color(QPalette::ButtonText));
  theme.buttonHilight = file.ReadIniColor(kColours, "ButtonHilight", face);
  theme.buttonFocus = file.ReadIniColor(kColours, "ButtonFocus", face);
}

}  // namespace

std::optional<FrameTheme> FrameTheme::Load(const ThemeFile& file) {
  FrameTheme theme;
  const bool isWhole = LoadBorder(theme.top, file, "Top", Qt::Horizontal) &&
                       LoadBorder(theme.left, file, "Left", Qt::Vertical) &&
                       LoadBorder(theme.right, file, "Right", Qt::Vertical) &&
                       LoadBorder(theme.bottom, file, "Bottom", Qt::Horizontal) && LoadTitleButtons(theme, file);
  if (!isWhole) return std::nullopt;

  theme.dialogBmp.LoadFile(file.PicturePath(kPersonality, "DialogBmp"));
  theme.textShift = {file.Number(kPersonality, "TextShift"), file.Number(kPersonality, "TextShiftVert")};
  theme.usesTran = file.Number(kPersonality, "UsesTran") != 0;
  ReadColours(theme, file);
  return theme;
}

QSize FrameTheme::SmallestWindow() const {
  return {left.Breadth() + right.Breadth() + top.Length(), left.Length() + kLeastStretch};
}

}  // namespace skinkit
