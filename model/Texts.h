#pragma once

// The programs' user-visible texts by id, from the catalogue of po/: one column per language,
// Russian first. Russian is the default and the only language chosen without asking; a front
// end switches once, at start-up, when its user asks for another (`--lang en`).
#include <optional>
#include <span>
#include <string_view>

#include "model/TextIds.h"

struct TextLanguage {
    const char* code;          // the catalogue's file name: "ru", "en"
    const char* const* texts;  // kTextCount texts, UTF-8; null where the language has none yet
};

// The languages of the catalogue, Russian first.
std::span<const TextLanguage> TextLanguages();
// The entry's id in the catalogue ("menu.file"), for the page's contract and the tests.
const char* TextIdName(TextId id);
std::optional<TextId> FindTextId(std::string_view name);

// Makes `code` the language of every Text() that follows; false, and the language unchanged, for
// a code the catalogue does not have.
bool SetTextLanguage(std::string_view code);
const char* TextLanguageCode();
// Whether SetTextLanguage has chosen a language (Russian included), rather than the default.
bool TextLanguageChosen();

// The entry in the chosen language, or in Russian where that language has no text for it.
const char* Text(TextId id);
// The entry in the language `code` (Russian where it has none, or for an unknown code).
const char* TextIn(std::string_view code, TextId id);
