#include "render/TaskKey.h"

#include <QByteArray>
#include <QImage>

#include "model/Texts.h"
#include "projection/LineRecorder.h"
#include "qtpaint/PainterSurface.h"
#include "render/PdfPicture.h"
#include "render/PngPicture.h"
#include "render/SvgPicture.h"

namespace {

bool WriteBytes(OutputFile& output, const QByteArray& bytes) {
    if (bytes.isEmpty()) {
        output.Abandon(kEncoderFailed);
        return false;
    }
    return output.Write(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QImage PaintLines(const std::vector<PixelLine>& lines) {
    QImage canvas = WhiteCanvas(kTaskPictureWidth, kTaskPictureHeight);
    RasterSurface surface = ImageSurface(canvas);
    LineRecorder recorder;
    for (const PixelLine& line : lines) {
        recorder.MoveTo(line.x1, line.y1);
        recorder.LineTo(line.x2, line.y2);
    }
    recorder.Replay(surface);
    return canvas;
}

}  // namespace

std::string TaskKeyText(const Task& task) {
    const ExerciseKind* kind = FindExercise(task.code.exercise);
    std::string text = Text(TextId::render_task_heading) + FormatVariantCode(task.code) + ". " +
                       (kind == nullptr ? "" : Text(kind->title)) + "\n" + task.statement + "\n";
    if (!task.choices.empty() && task.form == AnswerForm::kChoice) {
        text += std::string(Text(TextId::render_task_choices)) + "\n";
        for (std::size_t i = 0; i < task.choices.size(); ++i) {
            text += "  " + std::to_string(i + 1) + ". " + task.choices[i] + "\n";
        }
    }
    text += std::string(Text(TextId::render_task_key)) + ": " + task.answer + "\n" +
            Text(TextId::render_task_solution) + "\n";
    for (std::size_t i = 0; i < task.solution.size(); ++i) {
        text += "  " + std::to_string(i + 1) + ". " + task.solution[i] + "\n";
    }
    return text;
}

QByteArray TaskPicturePng(const Task& task) {
    return EncodePng(PaintLines(task.picture));
}

bool WriteTaskPicture(const Task& task, OutputFormat format, OutputFile& output) {
    switch (format) {
        case OutputFormat::kPng:
            return WriteBytes(output, TaskPicturePng(task));
        case OutputFormat::kPdf:
            return WriteBytes(output,
                              PdfPicture(kTaskPictureWidth, kTaskPictureHeight, task.picture));
        default:
            return output.Write(SvgPicture(kTaskPictureWidth, kTaskPictureHeight, task.picture));
    }
}
