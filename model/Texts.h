#pragma once

// The programs' user-visible texts by id, from the catalogue of po/: one column per language,
// Russian first. Russian is the default and the only language chosen without asking; a front
// end switches once, at start-up, when its user asks for another (`--lang en`).
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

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

// The entry in the chosen language, or in Russian where that language has no text for it. A text
// names the constants it states in braces ({read-limit}); they are filled in here, in every
// language, from the constants themselves (TextFacts()). Other braces stay for the caller's own
// blanks.
const char* Text(TextId id);
// The entry in the language `code` (Russian where it has none, or for an unknown code).
const char* TextIn(std::string_view code, TextId id);

// A blank of a text, {name}, and what fills it.
using NamedValue = std::pair<std::string_view, std::string>;
// `text` with each {name} replaced by `value`.
void FillName(std::string& text, std::string_view name, std::string_view value);
// `text` with the blank of each of `values` filled; blanks of other names stay as they are.
std::string FillNames(std::string text, std::span<const NamedValue> values);
// The constants that the catalogue's texts name, by their blanks' names: {read-limit} (the bytes
// of a figure file read), {most-joined} and {most-joined-spaced} (the largest figure a matrix
// file joins), {picture-width} x {picture-height}, {most-address-length}, {most-address-events}.
std::span<const NamedValue> TextFacts();
