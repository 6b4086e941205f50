#!/bin/bash
# Installs, on Debian 12 as root, what building, running and testing need.
set -euo pipefail
packages=(build-essential cmake pkg-config libwxgtk3.2-dev libgtk-3-dev libexpat1-dev libqpdf-dev libmimalloc-dev libgtest-dev
          librsvg2-bin fonts-dejavu-core libx11-dev xvfb xauth qpdf poppler-utils xdotool imagemagick xclip)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi
