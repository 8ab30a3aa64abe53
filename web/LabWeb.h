#pragma once

// The lab's binding for the page: one open task at a time, made from its variant code, with its
// statement, fields, choices, picture, solution and key, and the check of the answers the page
// passes in. The page generates and checks nothing itself. The same functions build natively for
// the driver that compares the two builds' tasks.

extern "C" {

// The exercise kinds: their count, and of row `row` its number (K of a code) and title.
int qd_task_kind_count(void);
int qd_task_kind_number(int row);
const char* qd_task_kind_title(int row);

// Opens the task of a code «K-N»: its exercise number, or 0 for a code that is not one (the open
// task stays) or when the figure files cannot be read.
int qd_task_open(const char* code);
// The code of the variant after `code` in the lab's own sequence (the page's «новая задача»);
// an empty text for a code that is not one.
const char* qd_task_code_after(const char* code);

const char* qd_task_code(void);
const char* qd_task_title(void);
const char* qd_task_statement(void);
// 0 a pair of kind codes, 1 numbers in fields, 2 one choice, 3 two figure files.
int qd_task_form(void);
// The teacher's key.
const char* qd_task_key(void);

int qd_task_field_count(void);
const char* qd_task_field_label(int field);
double qd_task_field_tolerance(int field);
int qd_task_group_count(void);
const char* qd_task_group_name(int group);
int qd_task_group_first(int group);
int qd_task_group_size(int group);

int qd_task_choice_count(void);
const char* qd_task_choice(int choice);

// The task's picture, kTaskPictureWidth x kTaskPictureHeight: x1 y1 x2 y2 of each line.
int qd_task_picture_width(void);
int qd_task_picture_height(void);
int qd_task_segment_count(void);
const int* qd_task_segments(void);
// A task's picture to show: room for `count` lines (x1 y1 x2 y2 each) that the page fills; then
// those lines lit by the window's line rule and shown on width x height device pixels by its rule
// at any device pixel ratio (RGBA, until the next call).
int* qd_task_drawn_lines(int count);
const unsigned char* qd_task_scaled_picture(int width, int height);

// Exercise 1: the keys (virtual-key codes) that the live viewer presses after «гиперкуб» to
// stand in the task's state; none for the other exercises.
int qd_task_viewer_key_count(void);
int qd_task_viewer_key(int key);

// The full solution, step by step.
int qd_task_solution_count(void);
const char* qd_task_solution_step(int step);

// The student's answer, text by text (a field's text; the two kind codes; the choice's number
// from 1; the two figure files' paths in the script's file system), then the check.
void qd_task_answer_clear(void);
void qd_task_answer_set(int index, const char* text);
// 0 not answered (or not readable), 1 right, 2 wrong.
int qd_task_check(void);
const char* qd_task_verdict(void);
// What is wrong, short of the solution: the first hint.
const char* qd_task_hint(void);
int qd_task_group_outcome(int group);
const char* qd_task_group_verdict(int group);

// A number as a student writes it, or NaN when the text is not one.
double qd_student_number(const char* text);

}  // extern "C"
