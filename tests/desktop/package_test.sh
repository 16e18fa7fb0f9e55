#!/bin/sh
# Makes the Debian package from a finished build, into a folder of its own, and checks it as a
# Debian review would: lintian must report no error and no warning, and the control fields
# must carry the package's version and maintainer. Skips (77) where dpkg-deb or lintian is
# not installed.
#
#   package_test.sh CPACK BUILD_DIR WORK_DIR VERSION MAINTAINER
set -eu
cpack=$1 build=$2 work=$3 version=$4 maintainer=$5

for tool in dpkg-deb lintian; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$tool is not installed: skipped"; exit 77; }
done

rm -rf "$work"
"$cpack" --config "$build/CPackConfig.cmake" -B "$work" >"$work.log" 2>&1 ||
    { cat "$work.log"; exit 1; }
set -- "$work"/abacord_*.deb
[ $# -eq 1 ] && [ -f "$1" ] || { echo "cpack made no single package in $work" >&2; exit 1; }
deb=$1

status=0
for field in Version Maintainer; do
    case $field in Version) want=$version ;; Maintainer) want=$maintainer ;; esac
    got=$(dpkg-deb --field "$deb" "$field")
    [ "$got" = "$want" ] || { echo "$field is '$got', not '$want'" >&2; status=1; }
done

# lintian exits non-zero on any error or warning; its report is shown either way.
lintian --fail-on error,warning --tag-display-limit 0 "$deb" || status=1
[ $status -eq 0 ] && echo "$deb: lintian reports no error and no warning"
exit $status
