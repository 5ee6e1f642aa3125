# The Debian packages that kestr needs, and the function that installs the missing ones. Sourced by ./run and ./test.

RUN_PACKAGES=(
    g++ cmake ninja-build ccache mold pkg-config openjdk-17-jdk-headless
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libcurl4-openssl-dev
    libxml2-dev libtinyxml-dev zlib1g-dev libbz2-dev libjsoncpp-dev libssl-dev
    python3 python3-pil librsvg2-bin fonts-wqy-microhei fonts-noto-color-emoji espeak-ng sox vorbis-tools lame
)

TEST_PACKAGES=(
    libgtest-dev libgmock-dev clang-format git
    openssl zip nginx-light xvfb xdotool
)

install_packages() {
    local package missing=() as_root=() installed
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
    for package in "$@"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
