#include "render/Assessment.h"

#include <algorithm>
#include <cstdio>

#include "model/Texts.h"
#include "render/SvgPicture.h"

namespace {

// Moodle's category of the course that the bank imports into, above the exercises' own.
constexpr char kQuizCategory[] = "$course$/top/Quadrel/";
constexpr char kCsvLineEnd[] = "\r\n";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A field of a CSV row, quoted when it holds a comma, a quote or a line break.
std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c == '"' ? "\"\"" : std::string(1, c);
    }
    return quoted + "\"";
}

std::optional<std::vector<Task>> TasksOf(int exercise, int count, std::uint64_t seed,
                                         const std::string& vertexFile,
                                         const std::string& matrixFile) {
    std::vector<Task> tasks;
    for (const VariantCode& code : SeededVariants(exercise, seed, count)) {
        std::optional<Task> task = MakeTask(code, vertexFile, matrixFile);
        if (!task) {
            return std::nullopt;
        }
        tasks.push_back(std::move(*task));
    }
    return tasks;
}

// ---- XML ------------------------------------------------------------------------------------

// HTML as a CDATA section. The texts within it are escaped, so that no "]]>" can end it early.
std::string Cdata(const std::string& html) {
    return "<![CDATA[" + html + "]]>";
}

std::string TextElement(const std::string& escaped) {
    return "<text>" + escaped + "</text>";
}

// A number as Moodle reads it: a decimal point, six decimals at most, no trailing zeros and no
// minus before a zero.
std::string QuizNumber(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", value);
    std::string written(text);
    written.erase(written.find_last_not_of('0') + 1);
    if (written.back() == '.') {
        written.pop_back();
    }
    return written == "-0" ? "0" : written;
}

std::string Base64(const std::string& bytes) {
    static constexpr char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string encoded;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            const auto byte = k < left ? static_cast<unsigned char>(bytes[i + k]) : 0u;
            group = group << 8 | byte;
        }
        for (std::size_t k = 0; k < 4; ++k) {
            encoded += k <= left ? kAlphabet[(group >> (18 - 6 * k)) & 63] : '=';
        }
    }
    return encoded;
}

// The category's path: a slash within a name is doubled, as Moodle writes it.
std::string CategoryName(const ExerciseKind& kind) {
    std::string name = std::to_string(kind.number) + ". ";
    for (const char* c = Text(kind.title); *c != '\0'; ++c) {
        name += *c == '/' ? std::string("//") : std::string(1, *c);
    }
    return kQuizCategory + name;
}

std::string CategoryQuestion(const ExerciseKind& kind) {
    return "  <question type=\"category\">\n    <category>" +
           TextElement(XmlEscaped(CategoryName(kind))) + "</category>\n    <info format=\"html\">" +
           TextElement("") + "</info>\n  </question>\n";
}

std::string PictureName(const Task& task) {
    return FormatVariantCode(task.code) + ".png";
}

// The question's text: the statement, the picture, then `body` (the choices or the fields), with
// the picture's file.
std::string QuestionText(const Task& task, const std::string& body,
                         const PictureEncoder& encodePicture) {
    std::string html = "<p>" + XmlEscaped(task.statement) + "</p>";
    std::string file;
    if (!task.picture.empty()) {
        html += "<p><img src=\"@@PLUGINFILE@@/" + PictureName(task) + "\" alt=\"" +
                XmlEscaped(Text(FindExercise(task.code.exercise)->title)) + "\" width=\"" +
                std::to_string(kTaskPictureWidth / 2) + "\" height=\"" +
                std::to_string(kTaskPictureHeight / 2) + "\"></p>";
        file = "\n      <file name=\"" + PictureName(task) + "\" path=\"/\" encoding=\"base64\">" +
               Base64(encodePicture(task)) + "</file>";
    }
    return "    <questiontext format=\"html\">\n      " + TextElement(Cdata(html + body)) + file +
           "\n    </questiontext>\n";
}

std::string QuestionHead(const Task& task, const char* type) {
    return std::string("  <question type=\"") + type + "\">\n    <name>" +
           TextElement(XmlEscaped(FormatVariantCode(task.code))) + "</name>\n";
}

// The fields common to every question type, after its text.
std::string QuestionTail(const Task& task) {
    std::string solution = "<ol>";
    for (const std::string& step : task.solution) {
        solution += "<li>" + XmlEscaped(step) + "</li>";
    }
    return "    <generalfeedback format=\"html\">" + TextElement(Cdata(solution + "</ol>")) +
           "</generalfeedback>\n    <defaultgrade>1</defaultgrade>\n    "
           "<penalty>0.3333333</penalty>\n    <hidden>0</hidden>\n";
}

std::string NumericalQuestion(const Task& task, const PictureEncoder& encodePicture) {
    const AnswerField& field = task.fields.front();
    return QuestionHead(task, "numerical") +
           QuestionText(task, "<p>" + XmlEscaped(field.label) + " = ?</p>", encodePicture) +
           QuestionTail(task) + "    <answer fraction=\"100\" format=\"moodle_auto_format\">" +
           TextElement(QuizNumber(field.value)) + "<tolerance>" + QuizNumber(field.tolerance) +
           "</tolerance><feedback format=\"html\">" + TextElement("") +
           "</feedback></answer>\n    <unitgradingtype>0</unitgradingtype>\n    "
           "<unitpenalty>0.1000000</unitpenalty>\n    <showunits>3</showunits>\n    "
           "<unitsleft>0</unitsleft>\n  </question>\n";
}

std::string ClozeQuestion(const Task& task, const PictureEncoder& encodePicture) {
    std::string body;
    for (const FieldGroup& group : task.groups) {
        body += "<p>";
        if (!group.name.empty()) {
            body += XmlEscaped(group.name) + ":<br>";
        }
        for (int i = group.first; i < group.first + group.count; ++i) {
            const AnswerField& field = task.fields[static_cast<std::size_t>(i)];
            body += (i == group.first ? "" : "<br>") + XmlEscaped(field.label) +
                    " = {1:NUMERICAL:=" + QuizNumber(field.value) + ":" +
                    QuizNumber(field.tolerance) + "}";
        }
        body += "</p>";
    }
    return QuestionHead(task, "cloze") + QuestionText(task, body, encodePicture) +
           QuestionTail(task) + "  </question>\n";
}

std::string ChoiceQuestion(const Task& task, const PictureEncoder& encodePicture) {
    std::string question = QuestionHead(task, "multichoice") +
                           QuestionText(task, "", encodePicture) + QuestionTail(task) +
                           "    <single>true</single>\n    <shuffleanswers>0</shuffleanswers>\n"
                           "    <answernumbering>123</answernumbering>\n";
    for (std::size_t i = 0; i < task.choices.size(); ++i) {
        const bool right = std::find(task.rightChoices.begin(), task.rightChoices.end(),
                                     static_cast<int>(i)) != task.rightChoices.end();
        question += std::string("    <answer fraction=\"") + (right ? "100" : "0") +
                    "\" format=\"html\">" + TextElement(Cdata(XmlEscaped(task.choices[i]))) +
                    "<feedback format=\"html\">" + TextElement("") + "</feedback></answer>\n";
    }
    return question + "  </question>\n";
}

std::string Question(const Task& task, const PictureEncoder& encodePicture) {
    if (task.form == AnswerForm::kNumbers) {
        return task.fields.size() == 1 ? NumericalQuestion(task, encodePicture)
                                       : ClozeQuestion(task, encodePicture);
    }
    return ChoiceQuestion(task, encodePicture);
}

}  // namespace

bool Assessable(const ExerciseKind& kind) {
    return kind.form != AnswerForm::kFigureFiles;
}

std::vector<int> AssessableExercises() {
    std::vector<int> numbers;
    for (const ExerciseKind& kind : ExerciseKinds()) {
        if (Assessable(kind)) {
            numbers.push_back(kind.number);
        }
    }
    return numbers;
}

std::optional<std::vector<int>> ParseExerciseList(std::string_view text) {
    std::vector<int> numbers;
    const std::vector<int> allowed = AssessableExercises();
    std::size_t from = 0;
    while (true) {
        const std::size_t comma = std::min(text.find(',', from), text.size());
        const std::string_view part = text.substr(from, comma - from);
        if (part.empty() || part.size() > 2 || !std::all_of(part.begin(), part.end(), IsDigit)) {
            return std::nullopt;
        }
        const int number = std::stoi(std::string(part));
        if (std::find(allowed.begin(), allowed.end(), number) == allowed.end() ||
            std::find(numbers.begin(), numbers.end(), number) != numbers.end()) {
            return std::nullopt;
        }
        numbers.push_back(number);
        if (comma == text.size()) {
            return numbers;
        }
        from = comma + 1;
    }
}

std::string KeyAnswer(const Task& task) {
    if (task.form == AnswerForm::kPair) {
        const int right = task.rightChoices.front();
        const std::string choice =
            std::to_string(right + 1) + ". " + task.choices[static_cast<std::size_t>(right)];
        return task.rightPairs.size() == 1 ? choice + "." : choice + ". " + task.answer;
    }
    return task.answer;
}

std::optional<std::vector<StudentSheet>> BuildWorksheets(std::span<const int> exercises,
                                                         int students, std::uint64_t seed,
                                                         const std::string& vertexFile,
                                                         const std::string& matrixFile) {
    std::vector<StudentSheet> sheets;
    for (int s = 1; s <= students; ++s) {
        sheets.push_back({s, {}});
    }
    for (const int exercise : exercises) {
        std::optional<std::vector<Task>> tasks =
            TasksOf(exercise, students, seed, vertexFile, matrixFile);
        if (!tasks) {
            return std::nullopt;
        }
        for (int s = 0; s < students; ++s) {
            sheets[static_cast<std::size_t>(s)].tasks.push_back(
                std::move((*tasks)[static_cast<std::size_t>(s)]));
        }
    }
    return sheets;
}

std::string GradebookCsv(std::span<const StudentSheet> sheets) {
    std::string csv = std::string(Text(TextId::render_worksheet_csv_header)) + kCsvLineEnd;
    for (const StudentSheet& sheet : sheets) {
        for (const Task& task : sheet.tasks) {
            csv += std::to_string(sheet.student) + "," + FormatVariantCode(task.code) + "," +
                   CsvField(KeyAnswer(task)) + kCsvLineEnd;
        }
    }
    return csv;
}

std::string GradebookName(const std::string& output) {
    const std::size_t dot = output.find_last_of('.');
    const std::size_t slash = output.find_last_of('/');
    const bool ending = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (ending ? output.substr(0, dot) : output) + ".csv";
}

std::optional<std::vector<QuizKind>> BuildQuiz(std::span<const int> exercises, int variants,
                                               std::uint64_t seed, const std::string& vertexFile,
                                               const std::string& matrixFile) {
    std::vector<QuizKind> kinds;
    for (const int exercise : exercises) {
        std::optional<std::vector<Task>> tasks =
            TasksOf(exercise, variants, seed, vertexFile, matrixFile);
        if (!tasks) {
            return std::nullopt;
        }
        kinds.push_back({exercise, std::move(*tasks)});
    }
    return kinds;
}

std::string MoodleQuizXml(std::span<const QuizKind> kinds, const PictureEncoder& encodePicture) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
    for (const QuizKind& kind : kinds) {
        xml += CategoryQuestion(*FindExercise(kind.exercise));
        for (const Task& task : kind.tasks) {
            xml += Question(task, encodePicture);
        }
    }
    return xml + "</quiz>\n";
}
