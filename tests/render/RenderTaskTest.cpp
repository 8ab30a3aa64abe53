// quadrel-render --task: the teacher's key that it prints passes the lab's own check, its picture
// is the task's, and a bad code is refused before anything is written.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "RunRender.h"
#include "ScratchFolder.h"
#include "lab/Lab.h"

namespace {

// The answers a student would type, read off the key's line.
std::vector<std::string> AnswersOfKey(const Task& task, const std::string& key) {
    std::vector<std::string> answers;
    std::smatch match;
    if (task.form == AnswerForm::kPair) {
        EXPECT_TRUE(std::regex_search(key, match, std::regex("коды ([0-9]+) и ([0-9]+)")));
        return {match.str(1), match.str(2)};
    }
    if (task.form == AnswerForm::kChoice) {
        EXPECT_TRUE(std::regex_search(key, match, std::regex("^([0-9]+)\\. ")));
        return {match.str(1)};
    }
    const bool fields = key.find(" ± ") != std::string::npos;
    const std::regex number(fields ? "= ((?:−)?[0-9]+(,[0-9]+)?) ±" : "((?:−)?[0-9]+(,[0-9]+)?)");
    for (auto it = std::sregex_iterator(key.begin(), key.end(), number);
         it != std::sregex_iterator() && answers.size() < task.fields.size(); ++it) {
        answers.push_back((*it).str(1));
    }
    return answers;
}

}  // namespace

TEST(RenderTask, KeyPassesTheLabsCheck) {
    const ScratchFolder folder;
    for (const char* code :
         {"1-0", "1-4817", "2-4817", "2-77", "3-4817", "4-0", "4-1", "5-0", "5-3", "6-0", "6-77"}) {
        const RenderRun run = RunRender(TesseractArgs({"--task", code}), folder.Path());
        ASSERT_EQ(run.exitStatus, 0) << code << run.err;
        EXPECT_EQ(run.out.rfind(std::string("Задача ") + code + ".", 0), 0u) << run.out;
        const std::size_t at = run.out.find("Ключ преподавателя: ");
        ASSERT_NE(at, std::string::npos) << run.out;
        const std::size_t from = at + std::string("Ключ преподавателя: ").size();
        const std::string key = run.out.substr(from, run.out.find('\n', from) - from);
        const Task task = *MakeTask(*ParseVariantCode(code), SourceFile("Figures/Figure2.txt"),
                                    SourceFile("Figures/Figure2m.txt"));
        EXPECT_NE(run.out.find(task.statement), std::string::npos) << code;
        const std::vector<std::string> answers = AnswersOfKey(task, key);
        EXPECT_EQ(CheckAnswer(task, answers).outcome, Outcome::kRight) << code << ": " << key;
    }
}

TEST(RenderTask, PictureIsTheTasksAndBadInputIsRefused) {
    const ScratchFolder folder;
    const RenderRun drawn =
        RunRender(TesseractArgs({"--task", "1-4817", "-o", "task.svg"}), folder.Path());
    ASSERT_EQ(drawn.exitStatus, 0) << drawn.err;
    const std::string svg = ReadText(folder / "task.svg");
    const Task task =
        *MakeTask({1, 4817}, SourceFile("Figures/Figure2.txt"), SourceFile("Figures/Figure2m.txt"));
    const std::regex line("<line");
    const auto lines =
        std::distance(std::sregex_iterator(svg.begin(), svg.end(), line), std::sregex_iterator());
    EXPECT_EQ(static_cast<std::size_t>(lines), task.picture.size());
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--task", "2-04817", "-o", "bad.svg"},
          {"--task", "8-1", "-o", "bad.svg"},
          {"--task", "2-1000000", "-o", "bad.svg"},
          {"--task", "2-5", "-o", "bad.gif"}}) {
        const RenderRun run = RunRender(TesseractArgs(args), folder.Path());
        EXPECT_EQ(run.exitStatus, 2) << args[1];
        EXPECT_NE(run.err.find(args[1] == "2-5" ? "bad.gif" : args[1]), std::string::npos)
            << run.err;
        EXPECT_FALSE(std::filesystem::exists(folder / args[3]));
    }
}
