// The lab's driver for the test that one code gives the same task natively and in the web
// edition: for each line of a script, a variant code and the answers to check (separated by
// «|»), it writes everything the page can read of the task through the binding, each number as
// the bits of its double, and each check's verdict. Usage: lab_driver SCRIPT OUTPUT.
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "lab/Lab.h"
#include "web/LabWeb.h"

namespace {

std::uint64_t Bits(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = line.find('|', start);
        parts.push_back(line.substr(start, bar - start));
        if (bar == std::string::npos) {
            return parts;
        }
        start = bar + 1;
    }
}

void WriteTask(std::FILE* out, const std::vector<std::string>& parts) {
    // One call a statement: the order of a call's arguments is the compiler's.
    const int exercise = qd_task_open(parts[0].c_str());
    std::fprintf(out, "code %s -> %d %s\n", parts[0].c_str(), exercise, qd_task_code());
    if (exercise == 0) {
        return;
    }
    std::fprintf(out, "after %s\n", qd_task_code_after(parts[0].c_str()));
    std::fprintf(out, "%s\n%s\nform %d\nkey %s\n", qd_task_title(), qd_task_statement(),
                 qd_task_form(), qd_task_key());
    // The answers' own values, which the page never reads, through the lab itself.
    const std::optional<Task> task = MakeTask(*ParseVariantCode(parts[0]));
    for (int i = 0; i < qd_task_field_count(); ++i) {
        std::fprintf(out, "field %s %016" PRIx64 " %016" PRIx64 "\n", qd_task_field_label(i),
                     Bits(task->fields[static_cast<std::size_t>(i)].value),
                     Bits(qd_task_field_tolerance(i)));
    }
    for (int g = 0; g < qd_task_group_count(); ++g) {
        std::fprintf(out, "group %s %d %d\n", qd_task_group_name(g), qd_task_group_first(g),
                     qd_task_group_size(g));
    }
    for (int c = 0; c < qd_task_choice_count(); ++c) {
        std::fprintf(out, "choice %s\n", qd_task_choice(c));
    }
    const int* segments = qd_task_segments();
    for (int s = 0; s < 4 * qd_task_segment_count(); ++s) {
        std::fprintf(out, "%d%c", segments[s], s % 4 == 3 ? '\n' : ' ');
    }
    for (int k = 0; k < qd_task_viewer_key_count(); ++k) {
        std::fprintf(out, "viewer key %d\n", qd_task_viewer_key(k));
    }
    for (int s = 0; s < qd_task_solution_count(); ++s) {
        std::fprintf(out, "step %s\n", qd_task_solution_step(s));
    }
    qd_task_answer_clear();
    for (std::size_t i = 1; i < parts.size(); ++i) {
        qd_task_answer_set(static_cast<int>(i - 1), parts[i].c_str());
    }
    const int outcome = qd_task_check();
    std::fprintf(out, "check %d %s | %s\n", outcome, qd_task_verdict(), qd_task_hint());
    for (int g = 0; g < qd_task_group_count(); ++g) {
        std::fprintf(out, "group %d %s\n", qd_task_group_outcome(g), qd_task_group_verdict(g));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: lab_driver SCRIPT OUTPUT\n");
        return 2;
    }
    std::ifstream script(argv[1]);
    std::FILE* out = std::fopen(argv[2], "w");
    if (!script || out == nullptr) {
        std::fprintf(stderr, "cannot open the script or the output\n");
        return 1;
    }
    std::string line;
    while (std::getline(script, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        WriteTask(out, Split(line));
    }
    for (const char* number : {"1,5", "−0.25", " 12 ", "0x10", "1e3"}) {
        std::fprintf(out, "number %s %016" PRIx64 "\n", number, Bits(qd_student_number(number)));
    }
    return std::fclose(out) == 0 ? 0 : 1;
}
