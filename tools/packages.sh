# The Debian packages that the suite needs, and how to get the missing ones. Sourced by ./run and ./test.

PROGRAM_PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-qpa-plugins libgl-dev qt6-translations-l10n
  libsdl2-mixer-dev timgm6mb-soundfont libsodium-dev
  fonts-wqy-microhei fonts-arphic-ukai
  librsvg2-bin abcmidi sox
)

TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev clang clang-format libclang-rt-14-dev
  xvfb xauth openbox xdotool x11-utils libx11-dev libxdamage-dev libxres-dev dante-server
  libnss-myhostname # Tests connect to "localhost", which a system without /etc/hosts cannot resolve otherwise.
)

install_missing() {
  local installed package missing=() as_root=()
  installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
  for package in "$@"; do
    [[ $'\n'$installed$'\n' == *$'\n'"installed $package"$'\n'* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}
