#!/bin/sh
# The package's types check with TypeScript's strict mode and ES2022's
# library alone, from an ES module and from CommonJS, as installed from the
# tarball:
#   types_test.sh TARBALL TSC SOURCE-DIR
set -eu
tarball=$1
tsc=$2
source=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
cp "$tarball" "$source"/javascript/test/types/*_test.*ts .
npm install --offline --no-audit --no-fund --silent "./$(basename "$tarball")"
for lib in es2022 es2022,dom; do
  "$tsc" --noEmit --strict --lib "$lib" --module node16 --moduleResolution node16 \
    esm_test.mts commonjs_test.cts
done
echo "the types check from an ES module and from CommonJS"
