// Writes the project's page with its facts: quadrel_page_fill SOURCE OUTPUT [KEY=VALUE...], run
// from the repository's root. Each element data-fact="KEY" of SOURCE gets the fact's text, computed
// from the core, and each blank {KEY} in a tag marked data-fact-attr too; a key the core does not
// know stops the build. The KEY=VALUE words are the arguments of the page's pictures.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "docs/facts/PageFacts.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: quadrel_page_fill SOURCE OUTPUT [KEY=VALUE...]\n";
        return 2;
    }
    std::ifstream source(argv[1], std::ios::binary);
    std::ostringstream page;
    page << source.rdbuf();
    if (!source) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
    }
    try {
        const pagefacts::Facts pictures =
            pagefacts::FactsOfSettings(std::vector<std::string>(argv + 3, argv + argc));
        const std::string filled =
            pagefacts::FillPageFacts(page.str(), pagefacts::ComputePageFacts(page.str(), pictures));
        std::ofstream output(argv[2], std::ios::binary);
        output << filled;
        output.close();
        if (!output) {
            std::cerr << argv[2] << ": cannot be written\n";
            return 1;
        }
    } catch (const pagefacts::FactError& error) {
        std::cerr << argv[1] << ": " << error.what() << "\n";
        return 1;
    }
    return 0;
}
