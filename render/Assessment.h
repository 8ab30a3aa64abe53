#pragma once

// The lecturer's outputs of the lab's exercises: a class's worksheets (one variant of each chosen
// exercise for every student, with the key and a gradebook's CSV) and a question bank in Moodle's
// XML format. Toolkit-free: the worksheet's PDF is painted in render's Qt part, and the quiz's
// pictures are encoded there and handed in.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lab/Lab.h"

// A class of at most this many students gets worksheets at once.
inline constexpr int kMostStudents = 200;
// A quiz holds at most this many variants of each exercise.
inline constexpr int kMostQuizVariants = 100;

// Whether an exercise can go into a worksheet or a quiz: every one whose answer is numbers or a
// choice. Exercise 7 is answered with two figure files, which only the loader can check (the page
// or --task does), not a field on paper, a gradebook's cell or a quiz's answer.
bool Assessable(const ExerciseKind& kind);
// The assessable exercises' numbers, in the table's order.
std::vector<int> AssessableExercises();
// "1,2,3": assessable exercise numbers separated by commas, each once; nothing when any part is
// something else (an empty part, a sign, a space, an unknown or unassessable exercise, a repeat).
std::optional<std::vector<int>> ParseExerciseList(std::string_view text);

// The answer as the key and the gradebook give it: for a choice, its number and its text (for
// exercise 1 also every pair that draws the same picture, when there are more); for numbers, the
// lab's key with the tolerances.
std::string KeyAnswer(const Task& task);

struct StudentSheet {
    int student;              // from 1
    std::vector<Task> tasks;  // one for each chosen exercise, in the order they were chosen
};

// The sheets of `students` students: student s gets variant s of each exercise's distinct
// variants under `seed` (SeededVariants), made from the start figure of these files. Nothing when
// the files cannot be read.
std::optional<std::vector<StudentSheet>> BuildWorksheets(std::span<const int> exercises,
                                                         int students, std::uint64_t seed,
                                                         const std::string& vertexFile,
                                                         const std::string& matrixFile);
// The gradebook: a header row, then one row per student and task: the student's number, the
// code and KeyAnswer, comma-separated and quoted where a field needs it (RFC 4180, CRLF lines).
std::string GradebookCsv(std::span<const StudentSheet> sheets);
// The gradebook's name beside a worksheet: `output` with its ending replaced by ".csv".
std::string GradebookName(const std::string& output);

struct QuizKind {
    int exercise;
    std::vector<Task> tasks;
};
// `variants` distinct variants of each exercise under `seed`; nothing when the files cannot be
// read.
std::optional<std::vector<QuizKind>> BuildQuiz(std::span<const int> exercises, int variants,
                                               std::uint64_t seed, const std::string& vertexFile,
                                               const std::string& matrixFile);

// The PNG bytes of a task's picture.
using PictureEncoder = std::function<std::string(const Task& task)>;
// The question bank: a category question per exercise, then its variants, each named by its code:
// "numerical" where a task asks one number, "cloze" with a NUMERICAL sub-question per field where
// it asks several, "multichoice" (one right answer) for a choice; a task's picture embedded as a
// PNG file of the question's text.
std::string MoodleQuizXml(std::span<const QuizKind> kinds, const PictureEncoder& encodePicture);
