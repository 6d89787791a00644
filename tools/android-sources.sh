#!/usr/bin/env bash
# Puts the sources of the libraries that the phone build compiles with the NDK into
# android/third_party: the Debian source packages of the very versions the desktop build links
# (apt-get source checks them against the signed archive), unpacked under the folder names that
# android/app/src/main/cpp/CMakeLists.txt reads. SQLite's single-file amalgamation is made from
# its source tree. Needs deb-src lines in the apt sources, dpkg-dev and tcl (for SQLite).
# Run once on the machine with the SDK and NDK; the folder is ignored by git.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
dest="$root/android/third_party"
mkdir -p "$dest"

# folder in third_party -> Debian source package
declare -A packages=(
  [SDL2]=libsdl2
  [bullet3]=bullet
  [openal-soft]=openal-soft
  [sqlite]=sqlite3
  [freetype]=freetype
  [libpng]=libpng1.6
  [nlohmann-json]=nlohmann-json3
)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for dir in "${!packages[@]}"; do
  if [ -d "$dest/$dir" ]; then
    echo "android-sources: $dir is there"
    continue
  fi
  package=${packages[$dir]}
  echo "android-sources: $dir from the Debian source package $package"
  (cd "$work" && apt-get source --only-source -qq "$package")
  unpacked=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name "$package-[0-9]*" | head -n 1)
  if [ -z "$unpacked" ]; then
    echo "android-sources: apt-get source $package unpacked nothing (are deb-src lines configured?)" >&2
    exit 1
  fi
  mv "$unpacked" "$dest/$dir"
done

if [ ! -f "$dest/sqlite/sqlite3.c" ]; then
  echo "android-sources: making the SQLite amalgamation"
  (cd "$dest/sqlite" && ./configure -q && make -s sqlite3.c)
fi

if [ ! -d "$dest/SDL2/android-project/app/src/main/java/org/libsdl/app" ]; then
  echo "android-sources: SDL2's sources have no android-project (SDL's Java activity)" >&2
  exit 1
fi
echo "android-sources: done; now build with gradle (README, section Android)"
