// quadrel-render --worksheet and --moodle: each student's pages hold that student's variants, the
// key and the gradebook give the lab's answer of every code, the quiz's XML stays well formed
// around any text, and bad input is refused before anything is written.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "RunRender.h"
#include "ScratchFolder.h"
#include "lab/Lab.h"
#include "render/Assessment.h"

namespace {

namespace fs = std::filesystem;

// White space of any length as one space: pdftotext breaks lines where the page wraps them.
std::string Flattened(const std::string& text) {
    return std::regex_replace(text, std::regex("\\s+"), " ");
}

std::string PageText(const fs::path& folder, const std::string& pdf, int page) {
    const std::string number = std::to_string(page);
    return Flattened(
        RunProgram("pdftotext", {"-enc", "UTF-8", "-f", number, "-l", number, pdf, "-"}, folder)
            .out);
}

int PageCount(const fs::path& folder, const std::string& pdf) {
    const std::string info = RunProgram("pdfinfo", {pdf}, folder).out;
    std::smatch pages;
    return std::regex_search(info, pages, std::regex("Pages:\\s+([0-9]+)"))
               ? std::stoi(pages.str(1))
               : 0;
}

Task TaskOf(const VariantCode& code) {
    return *MakeTask(code, SourceFile("Figures/Figure2.txt"), SourceFile("Figures/Figure2m.txt"));
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line.substr(0, line.find_last_not_of('\r') + 1));
    }
    return lines;
}

// What a student answers by the key's line of a choice: the pair's codes for exercise 1, else
// the choice's number; the key's numbers are the lab's own key.
std::vector<std::string> ChoiceOfKey(const Task& task, const std::string& key) {
    std::smatch match;
    if (task.form == AnswerForm::kPair) {
        EXPECT_TRUE(std::regex_search(key, match, std::regex("коды ([0-9]+) и ([0-9]+)")));
        return {match.str(1), match.str(2)};
    }
    if (task.form == AnswerForm::kChoice) {
        EXPECT_TRUE(std::regex_search(key, match, std::regex("^([0-9]+)\\. ")));
        return {match.str(1)};
    }
    EXPECT_EQ(key, task.answer);
    std::vector<std::string> right;
    for (const AnswerField& field : task.fields) {
        right.push_back(std::to_string(field.value));
    }
    return right;
}

}  // namespace

// Three students, three exercises given out of order: each student's pages hold exactly the codes
// of their variants, in that order, with their statements; the key and the gradebook give each
// code's answer as the lab makes it.
TEST(RenderWorksheet, PagesCodesKeyAndGradebookAgree) {
    const ScratchFolder folder;
    const RenderRun run = RunRender(TesseractArgs({"--worksheet", "--tasks", "6,1,5", "--students",
                                                   "3", "--seed", "7", "-o", "sheet.pdf"}),
                                    folder.Path());
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const int exercises[] = {6, 1, 5};
    std::vector<std::vector<Task>> tasks(3);
    for (const int exercise : exercises) {
        const std::vector<VariantCode> codes = SeededVariants(exercise, 7, 3);
        for (std::size_t s = 0; s < 3; ++s) {
            tasks[s].push_back(TaskOf(codes[s]));
        }
    }
    // The pages by whose they are: a student's title, its continuation, or the key.
    std::vector<std::string> ofStudent(3);
    std::string key;
    const int pages = PageCount(folder.Path(), "sheet.pdf");
    for (int page = 1; page <= pages; ++page) {
        const std::string text = PageText(folder.Path(), "sheet.pdf", page);
        std::smatch title;
        if (std::regex_search(text, title, std::regex("^ ?Лист заданий: студент ([1-3]) из 3"))) {
            ofStudent[std::stoul(title.str(1)) - 1] += text;
        } else {
            EXPECT_EQ(text.find("Лист заданий"), std::string::npos) << page;
            key += text;
        }
    }
    const std::regex code("Задача ([0-9]+-[0-9]+)\\.");
    for (std::size_t s = 0; s < 3; ++s) {
        std::vector<std::string> shown;
        for (std::sregex_iterator it(ofStudent[s].begin(), ofStudent[s].end(), code), end;
             it != end; ++it) {
            shown.push_back(it->str(1));
        }
        ASSERT_EQ(shown.size(), 3u) << ofStudent[s];
        for (std::size_t t = 0; t < 3; ++t) {
            EXPECT_EQ(shown[t], FormatVariantCode(tasks[s][t].code));
            EXPECT_NE(ofStudent[s].find(Flattened(tasks[s][t].statement)), std::string::npos);
        }
    }
    EXPECT_EQ(key.find("Ключ преподавателя"), 0u) << key;
    const std::vector<std::string> rows = Lines(ReadText(folder / "sheet.csv"));
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0], "студент,код,ответ");
    std::size_t row = 1;
    for (std::size_t s = 0; s < 3; ++s) {
        for (const Task& task : tasks[s]) {
            const std::string answer = KeyAnswer(task);
            EXPECT_EQ(CheckAnswer(task, ChoiceOfKey(task, answer)).outcome, Outcome::kRight)
                << answer;
            const std::string line = FormatVariantCode(task.code) + ": " + answer;
            EXPECT_NE(key.find(Flattened(line)), std::string::npos) << line;
            const bool quoted = answer.find(',') != std::string::npos;
            EXPECT_EQ(rows[row++], std::to_string(s + 1) + "," + FormatVariantCode(task.code) +
                                       "," + (quoted ? "\"" + answer + "\"" : answer));
        }
    }
}

// A gradebook whose name is a folder is refused before any work: the worksheets stay as they were.
TEST(RenderWorksheet, GradebookFailureKeepsTheOldSheet) {
    const ScratchFolder folder;
    folder.Write("sheet.pdf", "old");
    fs::create_directory(folder / "sheet.csv");
    const RenderRun run = RunRender(
        TesseractArgs({"--worksheet", "--tasks", "3", "--students", "2", "-o", "sheet.pdf"}),
        folder.Path());
    EXPECT_EQ(run.exitStatus, 4) << run.err;
    EXPECT_NE(run.err.find("sheet.csv"), std::string::npos) << run.err;
    EXPECT_EQ(ReadText(folder / "sheet.pdf"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 2);
}

// Each faulty argument is refused with status 2, named, before any file is made.
TEST(RenderWorksheet, BadInputIsRefusedBeforeAnyWork) {
    struct Case {
        std::vector<std::string> args;
        const char* named;
    };
    const Case cases[] = {
        {{"--worksheet", "--tasks", "1,9", "-o", "s.pdf"}, "1,9"},
        {{"--worksheet", "--tasks", "7", "-o", "s.pdf"}, "--tasks 7"},
        {{"--worksheet", "--tasks", "2,2", "-o", "s.pdf"}, "2,2"},
        {{"--worksheet", "--tasks", "1,", "-o", "s.pdf"}, "1,"},
        {{"--worksheet", "--tasks", " 1", "-o", "s.pdf"}, " 1"},
        {{"--worksheet", "--students", "0", "-o", "s.pdf"}, "--students 0"},
        {{"--worksheet", "--students", "201", "-o", "s.pdf"}, "--students 201"},
        {{"--worksheet", "--seed", "-1", "-o", "s.pdf"}, "--seed -1"},
        {{"--worksheet", "-o", "s.svg"}, "s.svg"},
        {{"--worksheet", "-o", "-"}, "-"},
        {{"--worksheet"}, "-o"},
        {{"--moodle", "--variants", "101", "-o", "q.xml"}, "--variants 101"},
        {{"--moodle", "--variants", "x", "-o", "q.xml"}, "--variants x"},
        {{"--moodle", "-o", "q.pdf"}, "q.pdf"},
        {{"--moodle", "--format", "svg", "-o", "q.xml"}, "q.xml"},
        {{"--moodle", "--students", "3", "-o", "q.xml"}, "--students"},
        {{"--worksheet", "--variants", "3", "-o", "s.pdf"}, "--variants"},
        {{"--tasks", "1", "-o", "s.svg"}, "--tasks"},
        {{"--worksheet", "--moodle", "-o", "s.pdf"}, "--worksheet --moodle"},
        {{"--task", "2-5", "--worksheet", "-o", "s.pdf"}, "--task --worksheet"},
    };
    for (const Case& c : cases) {
        const ScratchFolder folder;
        const RenderRun run = RunRender(TesseractArgs(c.args), folder.Path());
        EXPECT_EQ(run.exitStatus, 2) << c.named << run.err;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
        EXPECT_TRUE(fs::is_empty(folder.Path())) << c.named;
    }
}

// A task of one number is a numerical question with its tolerance; texts that XML or HTML would
// read as markup, a CDATA section's end among them, stay text.
TEST(MoodleQuiz, OneNumberIsNumericalAndMarkupStaysText) {
    Task task = TaskOf({3, 5});
    task.statement = "a < b && c > d ]]> e";
    task.fields = {{"t", -0.25, 0.005, 3}};
    task.groups = {{"", 0, 1}};
    const std::string xml =
        MoodleQuizXml(std::vector<QuizKind>{{3, {task}}}, [](const Task&) { return ""; });
    EXPECT_NE(xml.find("<question type=\"numerical\">"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<text>-0.25</text><tolerance>0.005</tolerance>"), std::string::npos);
    EXPECT_NE(xml.find("<![CDATA[<p>a &lt; b &amp;&amp; c &gt; d ]]&gt; e</p>"), std::string::npos)
        << xml;
}
