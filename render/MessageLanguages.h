#pragma once

// The languages of quadrel-render's messages on the terminal (help, errors, progress, trace):
// without --lang each message is written in Russian and then in English, as the program always
// has; `--lang CODE` writes them in that language alone. Pictures' captions take the chosen
// language, Russian by default.
#include <string>
#include <vector>

#include "model/Texts.h"

// The codes, in order: "ru", "en", or the one chosen.
std::vector<const char*> MessageLanguages();
// The entry in each message language, joined by `separator`: "вершина / vertex".
std::string InMessageLanguages(TextId id, const char* separator);
