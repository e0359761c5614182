// cblank99's further views of the same code: further tables, with the
// states of its default table (state_rows_c99.cpp), chosen when it starts.
#pragma once

#include "filter.h"

// Comments only: every byte outside comments blanked, every comment kept.
extern const state_table comments_only_table;

// Code only: the default view, with the contents of literals blanked too.
extern const state_table blank_literals_table;
