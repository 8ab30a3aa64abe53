#include "model/Texts.h"

namespace {

const TextLanguage* g_language = nullptr;  // null: Russian

const TextLanguage* FindLanguage(std::string_view code) {
    for (const TextLanguage& language : TextLanguages()) {
        if (code == language.code) {
            return &language;
        }
    }
    return nullptr;
}

const char* TextOf(const TextLanguage* language, TextId id) {
    const int index = static_cast<int>(id);
    const char* text = language != nullptr ? language->texts[index] : nullptr;
    return text != nullptr ? text : TextLanguages().front().texts[index];
}

}  // namespace

std::optional<TextId> FindTextId(std::string_view name) {
    for (int index = 0; index < kTextCount; ++index) {
        if (name == TextIdName(static_cast<TextId>(index))) {
            return static_cast<TextId>(index);
        }
    }
    return std::nullopt;
}

bool SetTextLanguage(std::string_view code) {
    const TextLanguage* language = FindLanguage(code);
    if (language == nullptr) {
        return false;
    }
    g_language = language;
    return true;
}

const char* TextLanguageCode() {
    return g_language != nullptr ? g_language->code : TextLanguages().front().code;
}

bool TextLanguageChosen() {
    return g_language != nullptr;
}

const char* Text(TextId id) {
    return TextOf(g_language, id);
}

const char* TextIn(std::string_view code, TextId id) {
    return TextOf(FindLanguage(code), id);
}
