// Writes the project's page with its facts: quadrel_page_facts SOURCE OUTPUT, run from the
// repository's root. Each element data-fact="KEY" of SOURCE gets the fact's text, computed from
// the core; a key the core does not know stops the build.
#include <fstream>
#include <iostream>
#include <sstream>

#include "docs/facts/PageFacts.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: quadrel_page_facts SOURCE OUTPUT\n";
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
        const std::string filled =
            pagefacts::FillPageFacts(page.str(), pagefacts::ComputePageFacts(page.str()));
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
