#pragma once

// The manual pages' generated parts, written from the option table, the key table and the
// projection kinds, so that the pages never retype them.
#include <string>

// `page` (a manual page's template) with each line "@OPTIONS@" replaced by quadrel-render's
// options, "@KEYS@" by the viewer's keys and what each does, "@SYNOPSIS@" by quadrel-render's
// command lines (one for each output format), and every {fact} filled in.
std::string FillManPage(const std::string& page);
