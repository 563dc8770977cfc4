# Sourced by the other scripts: which Debian packages are needed, and how to get those that are missing.

build_packages=(g++ cmake ninja-build qt6-base-dev qt6-svg-dev qt6-qpa-plugins libgl-dev libfontconfig-dev
                fonts-liberation)
test_packages=(libgtest-dev libbenchmark-dev clang-format wfrench xvfb openbox xdotool xclip x11-xkb-utils libx11-data
               x11-xserver-utils x11-utils scrot qt6ct i3-wm weston qt6-wayland mutter)

install_missing() {
  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system. Trying the build, which needs the equivalents of: $*" >&2
    return
  fi

  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
