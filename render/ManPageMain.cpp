// quadrel_man_page TEMPLATE OUTPUT: writes a manual page from its template, with the generated
// sections and facts filled in. Run by the build.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "render/ManPage.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: quadrel_man_page TEMPLATE OUTPUT\n", stderr);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::ostringstream page;
    page << in.rdbuf();
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << FillManPage(page.str());
    out.close();
    if (!in || !out) {
        std::fprintf(stderr, "quadrel_man_page: cannot make %s from %s\n", argv[2], argv[1]);
        return 1;
    }
    return 0;
}
