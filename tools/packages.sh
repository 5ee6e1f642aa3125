# The Debian packages that kestr needs, and the function that installs the missing ones. Sourced by ./run and ./test.

RUN_PACKAGES=(
    g++ cmake ninja-build ccache mold pkg-config openjdk-17-jdk-headless
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libcurl4-openssl-dev
    libxml2-dev libtinyxml-dev zlib1g-dev libbz2-dev libjsoncpp-dev libssl-dev
    python3 python3-pil librsvg2-bin fonts-wqy-microhei fonts-noto-color-emoji espeak-ng sox vorbis-tools lame
)

TEST_PACKAGES=(
    libgtest-dev libgmock-dev clang-format clang
    openssl zip nginx xvfb xdotool
)

FUZZ_PACKAGES=(libclang-rt-14-dev llvm)

install_packages() {
    local package missing=() as_root=() installed
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
    for package in "$@"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        as_root=(sudo)
        if ! command -v sudo >/dev/null; then
            echo "kestr: install these packages as root first: ${missing[*]}" >&2
            return 1
        fi
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"

    # Debian starts a new nginx on every interface. The tests run one of their own, on loopback.
    if [[ " ${missing[*]} " == *" nginx "* ]]; then
        "${as_root[@]}" sh -c '/usr/sbin/invoke-rc.d nginx stop; /usr/sbin/update-rc.d nginx disable' >/dev/null ||
            echo "kestr: could not switch off the nginx service" >&2
    fi
}
