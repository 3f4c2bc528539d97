#!/bin/bash
# The Debian package: cpack builds it into a scratch folder, lintian finds no error or warning
# in it, and it holds the compressed man pages, the copyright file and the changelog.
#
#   tests/network/package_test.sh BUILD_DIR
#
# Exit status 0 when the package is clean, 1 when not, 77 when cpack, dpkg-deb or lintian is
# missing (Debian: apt-get install lintian).
set -euo pipefail

build_dir=$(cd "${1:?usage: package_test.sh BUILD_DIR}" && pwd)
for program in cpack dpkg-deb lintian; do
  if ! command -v "$program" > /dev/null; then
    echo "$program not found: skipped"
    exit 77
  fi
done
scratch=$(mktemp -d /tmp/dovra-package-XXXXXX)
trap 'rm -rf "$scratch"' EXIT
cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$scratch" > "$scratch/cpack.log" 2>&1 || {
  cat "$scratch/cpack.log"
  exit 1
}
package=$(ls "$scratch"/dovra_*.deb)
lintian_status=0
lintian --fail-on error,warning "$package" > "$scratch/lintian.log" 2>&1 || lintian_status=$?
grep -v "root privileges" "$scratch/lintian.log" || true
if [ $lintian_status != 0 ]; then
  exit 1
fi
contents=$(dpkg-deb -c "$package")
for file in usr/share/doc/dovra/copyright usr/share/doc/dovra/changelog.gz \
    usr/share/man/man1/dovra.1.gz usr/share/man/man1/dovra-jobs.1.gz; do
  if ! grep -q " \./$file\$" <<< "$contents"; then
    echo "$package has no $file"
    exit 1
  fi
done
description=$(dpkg-deb -f "$package" Description)
if awk 'length > 80 { found = 1 } END { exit !found }' <<< "$description"; then
  echo "a line of the description is longer than 80 characters"
  exit 1
fi
echo "$(basename "$package"): lintian clean; man pages, copyright and changelog in place"
