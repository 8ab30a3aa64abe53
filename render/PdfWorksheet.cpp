#include "render/PdfWorksheet.h"

#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <string>

#include "model/Texts.h"
#include "projection/DrawingSurface.h"
#include "qtpaint/PainterSurface.h"
#include "render/PdfPicture.h"

namespace {

constexpr double kMargin = 40;  // points, about 14 mm
constexpr double kTitlePoints = 13;
constexpr double kHeadingPoints = 11;
constexpr double kBodyPoints = 9.5;
constexpr double kIndent = 14;
constexpr double kGap = 6;              // points after a paragraph
constexpr double kTaskGap = 16;         // points after a task
constexpr double kPicturePoints = 320;  // the width of the task's picture
constexpr double kStatementRoom = 60;   // at least this below a task's heading on its page
constexpr int kFieldsALine = 5;
constexpr char kBlank[] = "_________";
constexpr int kTextFlags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;

QFont SheetFont(double points, bool bold) {
    QFont font("DejaVu Sans");
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Paragraphs down the pages, wrapped to the text's width: a paragraph that does not fit below
// what is already on the page begins the next page, under the running title.
class PageFlow {
public:
    PageFlow(QPdfWriter& writer, QPainter& painter, const QRectF& page)
        : m_writer(writer), m_painter(painter), m_page(page), m_y(page.top()) {}

    // Starts a page (unless this is the document's first, still empty) with `title` on it.
    void StartPage(const std::string& title) {
        if (m_pages > 0) {
            m_writer.newPage();
        }
        ++m_pages;
        m_y = m_page.top();
        Paragraph(title, SheetFont(kTitlePoints, true));
    }
    // The title of the pages that a paragraph running over will start.
    void SetRunningTitle(const std::string& title) { m_running = title; }

    double Height(const std::string& text, const QFont& font, double indent = 0) {
        m_painter.setFont(font);
        return m_painter
            .boundingRect(QRectF(m_page.left() + indent, 0, m_page.width() - indent, 1e6),
                          kTextFlags, QString::fromStdString(text))
            .height();
    }
    // Begins a new page unless `height` more points fit on this one.
    void Room(double height) {
        if (m_y + height > m_page.bottom() && m_y > m_page.top()) {
            StartPage(m_running);
        }
    }
    void Paragraph(const std::string& text, const QFont& font, double indent = 0) {
        const double height = Height(text, font, indent);
        Room(height);
        m_painter.setFont(font);
        m_painter.setPen(QtColour(kInk));
        m_painter.drawText(QRectF(m_page.left() + indent, m_y, m_page.width() - indent, height),
                           kTextFlags, QString::fromStdString(text));
        m_y += height + kGap;
    }
    // The picture's lines scaled into a framed box of the picture's proportions.
    void Picture(const std::vector<PixelLine>& lines) {
        const double scale = kPicturePoints / kTaskPictureWidth;
        const double height = kTaskPictureHeight * scale;
        Room(height);
        const QRectF box(m_page.left() + kIndent, m_y, kPicturePoints, height);
        DrawFramedPicture(m_painter, box, scale, QPointF(0, 0), lines);
        m_y += height + kGap;
    }
    void Space(double points) { m_y += points; }
    double Left() const { return m_page.bottom() - m_y; }

private:
    QPdfWriter& m_writer;
    QPainter& m_painter;
    QRectF m_page;
    double m_y;
    int m_pages = 0;
    std::string m_running;
};

std::string Filled(std::string text, const std::string& name, const std::string& value) {
    const std::string braced = "{" + name + "}";
    const std::size_t at = text.find(braced);
    return at == std::string::npos ? text : text.replace(at, braced.size(), value);
}

std::string StudentTitle(int student, int students, std::uint64_t seed) {
    return Filled(
        Filled(Filled(Text(TextId::render_worksheet_title), "student", std::to_string(student)),
               "students", std::to_string(students)),
        "seed", std::to_string(seed));
}

std::string TaskHeading(const Task& task) {
    return Text(TextId::render_task_heading) + FormatVariantCode(task.code) + ". " +
           Text(FindExercise(task.code.exercise)->title);
}

// The answer fields: a blank for each number, a few a line, group by group.
void AnswerFields(PageFlow& flow, const Task& task) {
    const QFont body = SheetFont(kBodyPoints, false);
    if (task.form != AnswerForm::kNumbers) {
        flow.Paragraph(Text(TextId::render_worksheet_choice_answer) + std::string(kBlank), body,
                       kIndent);
        return;
    }
    for (const FieldGroup& group : task.groups) {
        if (!group.name.empty()) {
            flow.Paragraph(group.name + ":", body, kIndent);
        }
        for (int first = group.first; first < group.first + group.count; first += kFieldsALine) {
            std::string line;
            for (int i = first; i < std::min(first + kFieldsALine, group.first + group.count);
                 ++i) {
                line += (i == first ? "" : "    ") +
                        task.fields[static_cast<std::size_t>(i)].label + " = " + kBlank;
            }
            flow.Paragraph(line, body, kIndent);
        }
    }
}

void PaintTask(PageFlow& flow, const Task& task) {
    const QFont heading = SheetFont(kHeadingPoints, true);
    const QFont body = SheetFont(kBodyPoints, false);
    flow.Room(flow.Height(TaskHeading(task), heading) + std::min(kStatementRoom, flow.Left()));
    flow.Paragraph(TaskHeading(task), heading);
    flow.Paragraph(task.statement, body);
    if (!task.picture.empty()) {
        flow.Picture(task.picture);
    }
    if (task.form != AnswerForm::kNumbers) {
        for (std::size_t i = 0; i < task.choices.size(); ++i) {
            flow.Paragraph(std::to_string(i + 1) + ". " + task.choices[i], body, kIndent);
        }
    }
    AnswerFields(flow, task);
    flow.Space(kTaskGap);
}

void PaintKey(PageFlow& flow, std::span<const StudentSheet> sheets) {
    const std::string title = Text(TextId::render_task_key);
    flow.StartPage(title);
    flow.SetRunningTitle(title + Text(TextId::render_worksheet_continued));
    const QFont student = SheetFont(kHeadingPoints, true);
    const QFont body = SheetFont(kBodyPoints, false);
    for (const StudentSheet& sheet : sheets) {
        flow.Paragraph(Text(TextId::render_worksheet_key_student) + std::to_string(sheet.student),
                       student);
        for (const Task& task : sheet.tasks) {
            flow.Paragraph(FormatVariantCode(task.code) + ": " + KeyAnswer(task), body, kIndent);
        }
    }
}

}  // namespace

QByteArray PdfWorksheets(std::span<const StudentSheet> sheets, std::uint64_t seed) {
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                             QMarginsF(kMargin, kMargin, kMargin, kMargin), QPageLayout::Point);
    const int students = static_cast<int>(sheets.size());
    return PdfPages(layout, [&](QPdfWriter& writer, QPainter& painter) {
        // The painter's origin is the margin's corner.
        PageFlow flow(writer, painter,
                      QRectF(QPointF(0, 0), layout.paintRect(QPageLayout::Point).size()));
        for (const StudentSheet& sheet : sheets) {
            const std::string title = StudentTitle(sheet.student, students, seed);
            flow.StartPage(title);
            flow.SetRunningTitle(title + Text(TextId::render_worksheet_continued));
            flow.Paragraph(Text(TextId::render_worksheet_name_line), SheetFont(kBodyPoints, false));
            flow.Space(kGap);
            for (const Task& task : sheet.tasks) {
                PaintTask(flow, task);
            }
        }
        PaintKey(flow, sheets);
    });
}
