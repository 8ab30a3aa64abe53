// The documents against the tables and constants they state: the README's passages about
// quadrel-render, and the manual pages' templates, which the build fills from the same tables.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "render/ManPage.h"
#include "render/RenderOptions.h"

namespace {

std::string Read(const std::string& relative) {
    std::ifstream file(std::string(QUADREL_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// White space of any length as one space, so that a passage may be wrapped anywhere.
std::string Flowed(const std::string& text) {
    return std::regex_replace(text, std::regex("\\s+"), " ");
}

// Each passage, with the program's facts filled in (in English), must be in the README as written.
TEST(DocumentFacts, ReadmePassagesStateTheConstants) {
    const std::string readme = Flowed(Read("README.md"));
    for (const char* passage : {
             "`a*{full-turn}` is the key A {full-turn} times",
             "a full circle of {key-step-degrees}° steps",
             "--keys \"a*{full-turn}\" -o turn.gif",
             "--scenario {scenario-cycle} --every {every-at-speed} -o scenario.gif",
             "a scenario tick lasts {tick-ms} ms and a key {key-ms} ms",
             "No frame is shorter than {shortest-delay} hundredths of a second",
             "and `--every {every-at-speed}` at its speed",
             "render are at most {most-steps} together",
             "a matrix cut at the loader's {read-limit} bytes",
             "more vertices than the format holds ({most-joined}, or {most-joined-spaced} with",
             "Only the loader's {read-limit} bytes are read of a picked file",
             "PNG of the state, at {picture-width}×{picture-height}) and as an SVG",
             "at most {most-address-length} characters and {most-address-events} events",
             "the viewer's picture as {format-titles}, contact sheet",
         }) {
        const std::string filled = FillFacts(passage, nullptr, "en");
        EXPECT_NE(readme.find(filled), std::string::npos) << filled;
    }
}

// The templates name only facts that exist, and the pages made from them list every option.
TEST(DocumentFacts, ManualPagesFillEveryPlaceholder) {
    const std::regex placeholder("\\{[a-z0-9-]+\\}|\\{text:[^}]*\\}|@[A-Z_]+@");
    for (const char* page : {"packaging/man/quadrel.1.in", "packaging/man/quadrel-render.1.in"}) {
        const std::string filled = FillManPage(Read(page));
        std::smatch left;
        EXPECT_FALSE(std::regex_search(filled, left, placeholder)) << page << ": " << left.str();
    }
    const std::string render = FillManPage(Read("packaging/man/quadrel-render.1.in"));
    for (const OptionRow& row : OptionTable()) {
        std::string name = std::regex_replace(row.name, std::regex("-"), "\\-");
        EXPECT_NE(render.find(name), std::string::npos) << row.name;
    }
    // A command line for each output format, and the formats named as English prose names them.
    for (const FormatName& format : OutputFormats()) {
        EXPECT_NE(render.find(std::string(".B \\-o\n.I file") + format.ending + "\n"),
                  std::string::npos)
            << format.name;
    }
    EXPECT_NE(render.find("into an SVG, PNG, GIF or PDF file"), std::string::npos);
    // The window's texts come from the catalogue, spelled as the window spells them.
    const std::string viewer = FillManPage(Read("packaging/man/quadrel.1.in"));
    EXPECT_NE(viewer.find("\\(lqчеырёхточечная\\(rq"), std::string::npos);
    EXPECT_EQ(FillManPage("{text:no.such.text}\n"), "{text:no.such.text}\n");
    const std::string help = HelpText();
    EXPECT_EQ(help.find('{'), std::string::npos);
}

}  // namespace
