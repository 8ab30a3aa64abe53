#include "render/MessageLanguages.h"

std::vector<const char*> MessageLanguages() {
    if (TextLanguageChosen()) {
        return {TextLanguageCode()};
    }
    return {"ru", "en"};
}

std::string InMessageLanguages(TextId id, const char* separator) {
    std::string joined;
    for (const char* code : MessageLanguages()) {
        joined += (joined.empty() ? "" : separator) + std::string(TextIn(code, id));
    }
    return joined;
}
