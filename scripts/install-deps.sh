#!/usr/bin/env bash
# Installs the Debian packages that building and testing need (with
# PELKO_FUZZ=1 also those of fuzzing), only those that are missing, and
# generates the locales the tests run the program under.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libwxgtk3.2-dev wx3.2-headers
  libexpat1-dev libfreetype-dev libfontconfig-dev libagg-dev
  zlib1g-dev libpng-dev libjpeg-dev libtiff-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth openbox x11-utils ccache gettext locales wx3.2-i18n
  fonts-liberation2 fonts-dejavu-core
  libxml2-utils librsvg2-bin
  libcairo2-dev poppler-utils
)

# The fuzz targets need clang (libFuzzer and the sanitizers); only
# scripts/fuzz.sh asks for it.
if [ "${PELKO_FUZZ:-0}" = 1 ]; then
  packages+=(clang)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The locales the tests run the program under beside C and C.UTF-8: the
# German one formats numbers with a decimal comma, the English one with a
# point, and the German one in Latin-1 keeps the files that are written in
# the locale's encoding apart from the program's own texts.
generate=0
for entry in "de_DE.UTF-8 UTF-8" "en_US.UTF-8 UTF-8" "de_DE ISO-8859-1"; do
  name=${entry%% *}
  charset=${entry#* }
  shown=$name
  if [[ $name != *.* ]]; then shown="$name.$charset"; fi
  pattern=$(echo "$shown" | sed 's/[-.]//g')
  if ! locale -a 2>/dev/null | sed 's/[-.]//g' | grep -qix "$pattern"; then
    if ! grep -q "^$entry\$" /etc/locale.gen 2>/dev/null; then
      echo "$entry" | $SUDO tee -a /etc/locale.gen >/dev/null
    fi
    generate=1
  fi
done
if [ "$generate" = 1 ]; then
  $SUDO locale-gen >/dev/null
fi
