#!/bin/sh
# The README's git recipe, in a repository made here: with cblank99 as the
# textconv of a diff driver, git grep finds a word where it is code and not
# where it is a comment, at its true line (and, with --blank-literals, not
# where it is in a string), and git diff -b sees a change to
# code but not one to a comment alone.
#   git_textconv_test.sh DIR-OF-CBLANK99
set -eu
PATH=$(cd "$1" && pwd):$PATH
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
export GIT_CONFIG_NOSYSTEM=1 HOME="$work" GIT_AUTHOR_NAME=t GIT_AUTHOR_EMAIL=t@t \
  GIT_COMMITTER_NAME=t GIT_COMMITTER_EMAIL=t@t

git init -q repo
cd repo
printf '*.c diff=nocomments\n*.h diff=nocomments\n' > .gitattributes
git config diff.nocomments.textconv cblank99
printf '/* the buffer is freed below */\nint n;\nvoid f(char *p) { free(p); } // free it\n' > a.c
printf '// free as in freedom\nint m;\n' > b.h
git add . && git commit -q -m start

found=$(git grep --textconv -n free)
[ "$found" = 'a.c:3:void f(char *p) { free(p); }           ' ] ||
  { echo "git grep --textconv found: $found"; exit 1; }

# The code view for one search: a word in a string is not found either.
printf 'const char *m = "strcpy is banned";\nvoid g(char *d) { strcpy(d, m); }\n' > c.c
git add c.c && git commit -q -m strings
found=$(git -c diff.nocomments.textconv='cblank99 --blank-literals' grep --textconv -n strcpy)
[ "$found" = 'c.c:2:void g(char *d) { strcpy(d, m); }' ] ||
  { echo "git grep --textconv with --blank-literals found: $found"; exit 1; }

sed -i 's/freed below/released at the end/' a.c
git diff -b --exit-code > /dev/null || { echo "git diff -b saw a change to a comment alone"; exit 1; }
sed -i 's/int n;/long n;/' a.c
if git diff -b --exit-code > /dev/null; then echo "git diff -b missed a change to code"; exit 1; fi
echo "git grep and git diff see code only"
