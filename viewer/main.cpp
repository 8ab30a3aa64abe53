#include <cstdio>
#include <cstring>
#include <string>

#include "model/Texts.h"
#include "viewer/MyApp.h"

namespace {

// The languages the catalogue has, "ru, en".
std::string LanguageList() {
    std::string list;
    for (const TextLanguage& language : TextLanguages()) {
        list += (list.empty() ? "" : ", ") + std::string(language.code);
    }
    return list;
}

// Takes `--lang CODE` from the arguments: the window's texts in that language; without it,
// Russian, whatever the locale. False, with a message, for a language the catalogue lacks.
bool ChooseLanguage(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--lang") == 0 && !SetTextLanguage(argv[i + 1])) {
            std::fprintf(stderr, "quadrel: %s%s (%s)\n", Text(TextId::main_unknown_language),
                         argv[i + 1], LanguageList().c_str());
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (!ChooseLanguage(argc, argv)) {
        return 2;
    }
    CMyApp app(argc, argv);
    if (!app.InitInstance()) {
        return 1;
    }
    return app.exec();
}
