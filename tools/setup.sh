#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those missing.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev
  # Qt's own dialogs (files, colours, fonts, printer) speak French with it.
  qt6-translations-l10n
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libwmf-dev libsane-dev libxtst-dev
  # libwmf's pkg-config file names -lexpat and -ljpeg, whose development
  # packages libwmf-dev does not bring.
  libexpat1-dev libjpeg-dev
  # libwmf draws no metafile without the fonts it only recommends.
  fonts-urw-base35
  fonts-dejavu-core fonts-liberation adwaita-icon-theme xvfb xauth
  # A window manager for the tests that watch the windows framed as on a
  # desktop (their place and size from start to start, a screen too small).
  openbox
  wfrench wamerican
  # The writing aid's word base: the analyses of the French dictionary (the
  # metapackage keeps whichever variant is installed) and the thesaurus.
  hunspell-fr libhunspell-dev mythes-fr
  # The translator's word files are made from these dictionaries (zlib reads them).
  dict-freedict-fra-eng dict-freedict-eng-fra zlib1g-dev
  # ... and the French conjugation file from verbiste's verbs and templates.
  verbiste
  # The RTF editor's files are read back by an outside reader in the tests,
  # and its printed pages' text lines by poppler's pdftotext.
  unrtf poppler-utils
  # The test command checks the layout of every source file.
  clang-format
  # The page benchmark runs these two other OCR programs beside this one.
  tesseract-ocr tesseract-ocr-fra ocrad
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installation de : ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
