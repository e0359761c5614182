#!/usr/bin/perl
# The Perl one would write instead of cblank: one regex over the whole input
# that skips string and character literals and blanks block comments, keeping
# their line feeds so that lines stay where they were.
use strict;
use warnings;
binmode STDIN;
binmode STDOUT;
local $/;
my $text = <STDIN> // '';
$text =~ s{("(?:\\.|[^"\\])*"|'(?:\\.|[^'\\])*')|(/\*.*?\*/)}{defined $1 ? $1 : ($2 =~ tr/\n/ /cr)}gse;
print $text;
