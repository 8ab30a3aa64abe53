#!/usr/bin/env python3
"""quadrel-render --moodle against the Moodle XML format's documented structure.

The bank is read as Moodle's importer reads it: a <quiz> of <question> elements, a category
question (its path in <category><text>) before the questions that go into it, each question with
<name><text>, <questiontext format="html"><text> and the fields its type requires: for
"multichoice" <single>, <shuffleanswers>, <answernumbering> and <answer fraction> elements, for
"numerical" answers with <tolerance>, for "cloze" the {1:NUMERICAL:=value:tolerance} sub-questions
in its text. A picture is a <file name path="/" encoding="base64"> of the question's text, which
its <img src="@@PLUGINFILE@@/name"> names. Every question's answer is held against the teacher's
key that `quadrel-render --task CODE` prints for the question's name.

Usage: moodle_quiz_test.py QUADREL_RENDER VERTEX_FILE MATRIX_FILE WORK_FOLDER
"""
import base64
import os
import re
import struct
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

VARIANTS = 3
SEED = 11
# The exercises in the bank and their question types; 7 (answered with figure files) is left out.
TYPES = {1: "multichoice", 2: "cloze", 3: "cloze", 4: "cloze", 5: "multichoice", 6: "cloze"}
CLOZE = re.compile(r"\{1:NUMERICAL:=(-?[0-9]+(?:\.[0-9]+)?):([0-9.]+)\}")
KEY_FIELD = re.compile(r"= (−?[0-9]+(?:,[0-9]+)?) ± ([0-9]+(?:,[0-9]+)?)")
KEY_NUMBER = re.compile(r"−?[0-9]+(?:,([0-9]+))?")


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def check(condition, message):
    if not condition:
        fail(message)


def run(render, args, folder):
    done = subprocess.run([render] + args, cwd=folder, capture_output=True, text=True,
                          timeout=120, check=False)
    check(done.returncode == 0, " ".join(args) + ": " + done.stderr)
    return done.stdout


def text_of(element, path):
    found = element.find(path)
    check(found is not None and found.text is not None, "no " + path)
    return found.text


def student_number(text):
    """A number of the key and half a unit of its last decimal."""
    decimals = KEY_NUMBER.fullmatch(text).group(1) or ""
    return float(text.replace("−", "-").replace(",", ".")), 0.5 * 10.0 ** -len(decimals)


def key_of(render, figure, code, folder):
    out = run(render, figure + ["--task", code], folder)
    line = next((l for l in out.splitlines() if l.startswith("Ключ преподавателя: ")), None)
    check(line is not None, code + ": no key in " + out)
    return line[len("Ключ преподавателя: "):]


def check_picture(question, html):
    names = re.findall(r'<img src="@@PLUGINFILE@@/([^"]+)"', html)
    files = question.findall("questiontext/file")
    check([f.get("name") for f in files] == names, "pictures named and embedded differ")
    for embedded in files:
        check(embedded.get("path") == "/" and embedded.get("encoding") == "base64",
              "file attributes " + str(embedded.attrib))
        png = base64.b64decode(embedded.text, validate=True)
        check(png[:8] == b"\x89PNG\r\n\x1a\n" and png[12:16] == b"IHDR", "not a PNG")
        width, height = struct.unpack(">II", png[16:24])
        check((width, height) == (800, 600), "picture %dx%d" % (width, height))
    return len(files)


def check_choice(question, key, exercise):
    check(text_of(question, "single") == "true", "multichoice must be single")
    for field in ("shuffleanswers", "answernumbering"):
        text_of(question, field)
    answers = question.findall("answer")
    fractions = [a.get("fraction") for a in answers]
    check(fractions.count("100") == 1 and fractions.count("0") == len(answers) - 1,
          "fractions " + str(fractions))
    right_index = fractions.index("100")
    right = text_of(answers[right_index], "text")
    if exercise == 1:  # the key names every pair that draws the picture
        check(right in key, right + " is not in the key " + key)
    else:  # «N. name.»
        check(key == "%d. %s." % (right_index + 1, right), right + " against " + key)


def check_cloze(html, key, code):
    asked = [(float(v), float(t)) for v, t in CLOZE.findall(html)]
    keyed = [(student_number(v), student_number(t)[0]) for v, t in KEY_FIELD.findall(key)]
    if not keyed:  # exercise 4's matrix: four rows (the fifth is fixed), then the tolerances of
        # its linear columns and of its shift column
        rows = re.findall(r"\(([^()]*)\)", key)[:4]
        tolerances = [student_number(t)[0]
                      for t in re.findall(r"(?:допуск|столбце сдвига) ([0-9]+(?:,[0-9]+)?)", key)]
        numbers = [student_number(n) for row in rows for n in row.split("; ")]
        keyed = [(n, tolerances[1] if (i % 5) == 4 else tolerances[0])
                 for i, n in enumerate(numbers)]
    check(len(asked) == len(keyed) and asked, code + ": %d sub-questions, key %d" %
          (len(asked), len(keyed)))
    for (value, tolerance), ((want, rounding), want_tolerance) in zip(asked, keyed):
        check(abs(value - want) <= rounding + 1e-9 and abs(tolerance - want_tolerance) < 1e-12,
              "%s: %g ± %g against the key's %g ± %g" % (code, value, tolerance, want,
                                                         want_tolerance))


def main():
    render, vertices, matrix, folder = sys.argv[1:5]
    os.makedirs(folder, exist_ok=True)
    figure = ["--vertices", vertices, "--matrix", matrix]
    run(render, figure + ["--moodle", "--variants", str(VARIANTS), "--seed", str(SEED), "-o",
                          "quiz.xml"], folder)
    quiz = ElementTree.parse(os.path.join(folder, "quiz.xml")).getroot()
    check(quiz.tag == "quiz", "root " + quiz.tag)
    category = None
    counted = {}
    pictures = 0
    for question in quiz:
        check(question.tag == "question", "element " + question.tag)
        kind = question.get("type")
        if kind == "category":
            category = text_of(question, "category/text")
            match = re.fullmatch(r"\$course\$/top/Quadrel/([0-9]+)\. .+", category)
            check(match is not None, "category " + category)
            exercise = int(match.group(1))
            check(exercise not in counted, "category twice: " + category)
            counted[exercise] = 0
            continue
        check(category is not None, "a question before any category")
        code = text_of(question, "name/text")
        check(code.startswith("%d-" % exercise), code + " in " + category)
        check(kind == TYPES[exercise], "%s: %s, not %s" % (code, kind, TYPES[exercise]))
        check(question.find("questiontext").get("format") == "html", code + ": text not html")
        html = text_of(question, "questiontext/text")
        pictures += check_picture(question, html)
        key = key_of(render, figure, code, folder)
        if kind == "multichoice":
            check_choice(question, key, exercise)
        else:
            check_cloze(html, key, code)
        counted[exercise] += 1
    check(counted == {k: VARIANTS for k in TYPES}, "questions by exercise " + str(counted))
    check(pictures == VARIANTS, "exercise 1's pictures: %d" % pictures)
    print("ok: %d questions in %d categories" % (sum(counted.values()), len(counted)))


if __name__ == "__main__":
    main()
