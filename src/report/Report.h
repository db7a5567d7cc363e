// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QRectF>
#include <QString>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "grapher/GraphDrawing.h"
#include "grapher/ModelChoice.h"
#include "lesson/Lesson.h"

class QPaintDevice;
class QPainter;
class QTextDocument;
class ValueTable;

// The pupil's report: one document built from the lesson as it stands (the
// names, the answers, the table, the graph, the model, the statistics and the
// laboratory's curves), laid out in pages for a printer, a PDF file or the
// preview.
namespace report {

enum class Section { Text, Table, Graph, Model, Statistics, LaboratoryWindow };
inline constexpr std::array<Section, 6> kSections{Section::Text,       Section::Table,
                                                  Section::Graph,      Section::Model,
                                                  Section::Statistics, Section::LaboratoryWindow};
// The section's heading in the report and in the preview's check boxes.
QString sectionTitle(Section section);

// The sections the pupil kept ticked.
struct SectionChoice {
    std::array<bool, kSections.size()> on{true, true, true, true, true, true};
    bool has(Section s) const { return on[size_t(s)]; }
    void set(Section s, bool value) { on[size_t(s)] = value; }
};

// A figure drawn by a window's own routine (the graph, the laboratory's
// curves), painted into the report's rectangle on any device. Its size gives
// only its proportions; widthCm is its width on paper.
struct Figure {
    QSizeF size;
    std::function<void(QPainter&, const QRectF&)> draw;
    double widthCm = 16;
};

// Gives the figure when there is one to show.
using FigureSource = std::function<std::optional<Figure>()>;

// What the report is built from; the pointers outlive the document.
struct ReportInput {
    PupilNames pupils;
    QDate date;
    QString exerciseTitle;                // empty when no exercise is open
    QString place;                        // "Terre", "Planète X, code 0427"
    const QTextDocument* text = nullptr;  // the answers; none when nobody's work
    const ValueTable* table = nullptr;
    grapher::GraphChoice graph;
    std::optional<grapher::ModelChoice> model;
    // The exercise lets the program compute g from the model's slope.
    bool gravityLine = true;
    // The columns whose statistics were computed, with the instrument's step
    // their window used (0 when none).
    std::map<int, double> statistics;
    // The laboratory's curves, when they were recorded.
    std::optional<Figure> laboratoryCurves;
};

// The report's input from the lesson: the graph last drawn (C2 against C1
// when none was), the law last fitted, the statistics computed, the pupil's
// text while an exercise or a text is open (the presentation shown otherwise
// is nobody's work). The laboratory's curves are the caller's to add.
ReportInput reportInput(const Lesson& lesson, const QString& exerciseTitle, QDate date);

// The sections that hold something; the others are left out, and the
// preview offers no box for them.
std::vector<Section> filledSections(const ReportInput& input);

// The report's title: "Compte rendu – <exercise>" or "Compte rendu".
QString reportTitle(const ReportInput& input);

// The place as the report names it; on Planète X with the bench's code, by
// which the teacher finds the g the pupils measured.
QString placeText(int placeIndex, int planetCode);

// A text made fit to be part of a file name on the usual systems: the
// characters they refuse become "-", the blanks are simplified, and the dots
// and blanks at the end, which Windows drops, go; cut to 60 characters, so that
// the name stays far under the systems' 255 bytes.
QString safeFileName(const QString& text);

// The name first proposed for the report's PDF: "Compte rendu - " and the
// pupils' names (made safe), or "Compte rendu.pdf" without names.
QString reportFileName(const PupilNames& pupils);

// Builds the document of the chosen, filled sections, laid out for `device`
// (its resolution sets the sizes of the fonts, the pictures and the graph)
// in pages of `pageBody` device pixels. The graph is a vector object of the
// document, drawn by the graph's own routine wherever the document is painted.
std::unique_ptr<QTextDocument> buildReport(const ReportInput& input, const SectionChoice& chosen,
                                           QPaintDevice& device, QSizeF pageBody);

}  // namespace report
