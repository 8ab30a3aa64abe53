#include "model/Texts.h"

#include <vector>

#include "figure/FigureForm.h"
#include "model/FrontEnd.h"
#include "model/ViewAddress.h"

namespace {

const TextLanguage* g_language = nullptr;  // null: Russian

// One language's texts with the constants filled in; null where the language has no text.
struct FilledColumn {
    std::vector<std::string> texts;
    std::vector<const char*> pointers;
};

FilledColumn FillColumn(const TextLanguage& language) {
    FilledColumn column;
    column.texts.reserve(kTextCount);
    for (int index = 0; index < kTextCount; ++index) {
        const char* text = language.texts[index];
        column.texts.push_back(text != nullptr ? FillNames(text, TextFacts()) : "");
    }
    for (int index = 0; index < kTextCount; ++index) {
        column.pointers.push_back(language.texts[index] != nullptr ? column.texts[index].c_str()
                                                                   : nullptr);
    }
    return column;
}

// The filled columns, in the order of TextLanguages(), made once at the first text read.
const std::vector<FilledColumn>& FilledColumns() {
    static const std::vector<FilledColumn> columns = [] {
        std::vector<FilledColumn> filled;
        for (const TextLanguage& language : TextLanguages()) {
            filled.push_back(FillColumn(language));
        }
        return filled;
    }();
    return columns;
}

const FilledColumn& ColumnOf(const TextLanguage* language) {
    const std::span<const TextLanguage> languages = TextLanguages();
    return FilledColumns()[language != nullptr ? language - languages.data() : 0];
}

const TextLanguage* FindLanguage(std::string_view code) {
    for (const TextLanguage& language : TextLanguages()) {
        if (code == language.code) {
            return &language;
        }
    }
    return nullptr;
}

const char* TextOf(const TextLanguage* language, TextId id) {
    const auto index = static_cast<std::size_t>(id);
    const char* text = ColumnOf(language).pointers[index];
    return text != nullptr ? text : ColumnOf(nullptr).pointers[index];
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

void FillName(std::string& text, std::string_view name, std::string_view value) {
    const std::string blank = "{" + std::string(name) + "}";
    for (std::size_t at = text.find(blank); at != std::string::npos;
         at = text.find(blank, at + value.size())) {
        text.replace(at, blank.size(), value);
    }
}

std::string FillNames(std::string text, std::span<const NamedValue> values) {
    for (const auto& [name, value] : values) {
        FillName(text, name, value);
    }
    return text;
}

std::span<const NamedValue> TextFacts() {
    static const NamedValue kFacts[] = {
        {"read-limit", std::to_string(kFigureReadLimit)},
        {"most-joined", std::to_string(kMostJoinedVertices)},
        {"most-joined-spaced", std::to_string(kMostSpacedJoinedVertices)},
        {"picture-width", std::to_string(kPictureWidth)},
        {"picture-height", std::to_string(kPictureHeight)},
        {"most-address-length", std::to_string(kMostAddressLength)},
        {"most-address-events", std::to_string(kMostAddressEvents)},
    };
    return kFacts;
}
