#!/bin/sh
# The tarball installs into a new folder without the network, and the
# README's example runs there, giving the command line's bytes:
#   install_test.sh TARBALL CBLANK99 SOURCE-DIR
set -eu
tarball=$1
cblank99=$2
source=$3
readme=$source/javascript/README.md
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
cp "$tarball" .
npm install --offline --no-audit --no-fund --silent "./$(basename "$tarball")"
# The README's first example, as written.
awk '/^```js$/ { inside = 1; next } /^```$/ { if (inside) exit } inside' "$readme" > example.mjs
grep -q "from 'cblank'" example.mjs
node example.mjs > shown
node -e "import('cblank').then(({ blank }) => process.stdout.write(blank('int x = 1; /* the answer */ // and more\n')))" > from_string
printf 'int x = 1; /* the answer */ // and more\n' | "$cblank99" > expected
cmp from_string expected
# console.log adds a line feed of its own.
printf '\n' >> expected
cmp shown expected
# From CommonJS, in a folder as npm init makes it ("type": "commonjs"), by
# require() and by import(); and the README's example for CommonJS, as
# written.
mkdir commonjs
(cd commonjs && npm init -y > /dev/null && grep -q '"type": "commonjs"' package.json &&
  npm install --offline --no-audit --no-fund --silent "../$(basename "$tarball")")
awk '/^```cjs$/ { inside = 1; next } /^```$/ { if (inside) exit } inside' "$readme" > commonjs/example.js
grep -q "require('cblank')" commonjs/example.js
(cd commonjs && node example.js) | cmp - shown
(cd commonjs && node -e 'const {blank} = require("cblank"); console.log(blank("a /* b */"))') > required
printf 'a        \n' | cmp - required
# One instance for both: a Blanker that require() gives is the one import gives.
(cd commonjs && node -e '
  const cblank = require("cblank");
  import("cblank").then((esm) => { if (esm.Blanker !== cblank.Blanker) process.exit(1); });')
# The default export, as import and as require's .default, as installed.
(cd commonjs && node --input-type=module -e '
  import cblank from "cblank";
  if (cblank.blank("a /* b */") !== "a        ") process.exit(1);' &&
  node -e 'if (require("cblank").default.blank("a /* b */") !== "a        ") process.exit(1);')
# Every view of a text of random bytes, the same in every run: no NUL, and
# a first byte that begins no UTF-16 mark.
LC_ALL=C awk 'BEGIN { srand(1); printf "x"; for (i = 0; i < 200000; i++) printf "%c", 1 + int(rand() * 255) }' > random.c
# And of the hand-made sample, and of a JSON file with comments.
cp "$source/examples/sample.c" "$source/tests/fixtures/settings.jsonc" .
for keep in code,strings comments code strings comments,strings code,comments code,comments,strings; do
  for text in random.c sample.c settings.jsonc; do
    node -e "
      import('cblank').then(({ blank }) => {
        const fs = require('node:fs');
        process.stdout.write(blank(new Uint8Array(fs.readFileSync('$text')), { keep: '$keep' }));
      });" > got
    "$cblank99" --keep="$keep" "$text" > want
    cmp got want
  done
done
echo "installed from $(basename "$tarball"), its example and every view as the command line's"
