// SPDX-License-Identifier: GPL-3.0-or-later
#include "teacher/PlanetXPage.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>
#include <cmath>

#include "teacher/MaterialPage.h"
#include "teacher/PlanetTable.h"

namespace {

// The range choice's rows.
enum RangeRow { EveryPlanet, NearEarth, OwnRange };

// The upper limit of the bench count's spin box.
constexpr int kMostBenches = 60;

// A spin box in N/kg for one end of a chosen range. Its limits are Planète X's extreme g converted
// from thousandths, with two decimals and half-newton steps; a value of 15000 thousandths starts
// it at 15.00.
QDoubleSpinBox* gravityBox(QWidget* parent, const char* name, const QString& accessible,
                           int milli) {
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setAccessibleName(accessible);
    box->setDecimals(2);
    box->setRange(kPlanetXMinGravityMilli / 1000.0, kPlanetXMaxGravityMilli / 1000.0);
    box->setSingleStep(0.5);
    box->setSuffix(QStringLiteral("\u00A0N/kg"));
    box->setValue(milli / 1000.0);
    return box;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

}  // namespace

// random_ is seeded from the system's secure source, so successive runs do not repeat the same
// draws.
PlanetXPage::PlanetXPage(ui::Platform& platform, printing::SharedPrinter& printer,
                         QString documentsFolder, QWidget* parent)
    : QWidget(parent),
      platform_(platform),
      printer_(printer),
      documentsFolder_(std::move(documentsFolder)),
      random_(QRandomGenerator::securelySeeded()) {
    auto* layout = new QVBoxLayout(this);

    auto* drawing = new QGroupBox(QStringLiteral("Un code par poste"), this);
    auto* form = new QFormLayout(drawing);
    benchCount = new QSpinBox(drawing);
    benchCount->setObjectName(QStringLiteral("benchCount"));
    // The count runs from 1 to 60 benches, 12 by default. drawCodes still checks that the range
    // holds enough codes for that many benches.
    benchCount->setRange(1, kMostBenches);
    benchCount->setValue(12);
    form->addRow(QStringLiteral("Nombre de postes\u00A0:"), benchCount);
    rangeChoice = new QComboBox(drawing);
    rangeChoice->setObjectName(QStringLiteral("rangeChoice"));
    // The items are added in the order of RangeRow, and chosenRange and showRange compare
    // currentIndex against those values.
    rangeChoice->addItem(QStringLiteral("Toutes les planètes (") +
                         teacher::rangeText(teacher::kEveryPlanet) + u')');
    rangeChoice->addItem(QStringLiteral("Planètes proches de la Terre (") +
                         teacher::rangeText(teacher::kNearEarth) + u')');
    rangeChoice->addItem(QStringLiteral("Intervalle choisi"));
    form->addRow(QStringLiteral("Planètes\u00A0:"), rangeChoice);
    auto* bounds = new QHBoxLayout;
    // The boxes for the chosen interval start at the near-Earth ends, 5 and 15 N/kg.
    minimumGravity = gravityBox(drawing, "minimumGravity", QStringLiteral("g au moins"),
                                teacher::kNearEarth.minMilli);
    maximumGravity = gravityBox(drawing, "maximumGravity", QStringLiteral("g au plus"),
                                teacher::kNearEarth.maxMilli);
    bounds->addWidget(new QLabel(QStringLiteral("g de"), drawing));
    bounds->addWidget(minimumGravity);
    bounds->addWidget(new QLabel(QStringLiteral("à"), drawing));
    bounds->addWidget(maximumGravity);
    bounds->addStretch();
    form->addRow(QString(), bounds);
    drawButton = button(drawing, "drawButton", QStringLiteral("Tirage des codes"));
    form->addRow(QString(), drawButton);
    layout->addWidget(drawing);

    // The table starts with no rows and has the three columns of the printed table; it is
    // read-only and filled by showRows.
    codeTable = new QTableWidget(0, 3, this);
    codeTable->setObjectName(QStringLiteral("codeTable"));
    codeTable->setAccessibleName(QStringLiteral("Codes des postes"));
    codeTable->setHorizontalHeaderLabels({QStringLiteral("Poste"),
                                          QStringLiteral("Code de la planète"),
                                          QStringLiteral("g (N/kg)")});
    codeTable->verticalHeader()->hide();
    codeTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    codeTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(codeTable, 1);
    auto* output = new QHBoxLayout;
    printButton = button(this, "printButton", QStringLiteral("Imprimer la table"));
    pdfButton = button(this, "pdfButton", QStringLiteral("Enregistrer la table en PDF"));
    output->addWidget(printButton);
    output->addWidget(pdfButton);
    output->addStretch();
    layout->addLayout(output);

    auto* lookUp = new QGroupBox(QStringLiteral("Le g d'un code"), this);
    auto* lookUpRow = new QHBoxLayout(lookUp);
    codeField = new QLineEdit(lookUp);
    codeField->setObjectName(QStringLiteral("codeField"));
    codeField->setAccessibleName(QStringLiteral("Code de la planète"));
    codeField->setPlaceholderText(QStringLiteral("quatre chiffres"));
    // The field takes at most eight characters; readPlanetCode alone decides whether the text is a
    // code.
    codeField->setMaxLength(8);
    lookUpButton = button(lookUp, "lookUpButton", QStringLiteral("Chercher"));
    lookUpResult = new QLabel(lookUp);
    lookUpResult->setObjectName(QStringLiteral("lookUpResult"));
    // The teacher can select and copy the answer.
    lookUpResult->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lookUpRow->addWidget(new QLabel(QStringLiteral("Code\u00A0:"), lookUp));
    lookUpRow->addWidget(codeField);
    lookUpRow->addWidget(lookUpButton);
    lookUpRow->addWidget(lookUpResult, 1);
    layout->addWidget(lookUp);

    connect(rangeChoice, &QComboBox::currentIndexChanged, this, &PlanetXPage::showRange);
    connect(drawButton, &QPushButton::clicked, this, &PlanetXPage::drawCodes);
    connect(printButton, &QPushButton::clicked, this, &PlanetXPage::printTable);
    connect(pdfButton, &QPushButton::clicked, this, &PlanetXPage::saveTablePdf);
    connect(lookUpButton, &QPushButton::clicked, this, &PlanetXPage::lookUpCode);
    connect(codeField, &QLineEdit::returnPressed, this, &PlanetXPage::lookUpCode);
    // Adding the first item already made row 0 current, before the connection was made, so setting
    // it again emits nothing. showRange is therefore called directly to disable the bounds.
    rangeChoice->setCurrentIndex(EveryPlanet);
    showRange(EveryPlanet);
    // With no rows drawn yet, this empties the table and disables printing and saving.
    showRows();
}

// The bounds can be edited only for the chosen interval; the other choices use fixed ranges.
void PlanetXPage::showRange(int choice) {
    minimumGravity->setEnabled(choice == OwnRange);
    maximumGravity->setEnabled(choice == OwnRange);
}

teacher::GravityRange PlanetXPage::chosenRange() const {
    switch (rangeChoice->currentIndex()) {
        case NearEarth:
            return teacher::kNearEarth;
        case OwnRange: {
            // Converts N/kg to thousandths, rounded to the nearest: 9.81 gives 9810.
            const int low = int(std::nearbyint(minimumGravity->value() * 1000));
            const int high = int(std::nearbyint(maximumGravity->value() * 1000));
            // Ends typed the wrong way round are swapped: 15 and 5 give a range of 5000 to 15000.
            return {std::min(low, high), std::max(low, high)};
        }
        // This case also covers EveryPlanet and an index of -1.
        default:
            return teacher::kEveryPlanet;
    }
}

bool PlanetXPage::drawCodes() {
    const teacher::GravityRange range = chosenRange();
    // The bench count comes straight from the spin box, so it is at least 1.
    teacher::Drawing drawing = teacher::drawCodes(benchCount->value(), range, random_);
    // On failure rows_ and drawnRange_ stay as they were, so the table and the printed output
    // still show the previous draw.
    if (!drawing.error.isEmpty()) {
        platform_.message(this, ui::Icon::Warning, QStringLiteral("Planète X"), drawing.error,
                          ui::Buttons::Ok);
        return false;
    }
    rows_ = std::move(drawing.rows);
    // The range is kept with the rows, so the printed table names the range of this draw whatever
    // the controls show later.
    drawnRange_ = range;
    showRows();
    return true;
}

void PlanetXPage::showRows() {
    // The row count follows rows_, which removes the extra rows left by a longer previous draw;
    // each cell gets a new item.
    codeTable->setRowCount(int(rows_.size()));
    for (int row = 0; row < int(rows_.size()); ++row) {
        const teacher::PlanetRow& planet = rows_[size_t(row)];
        const QString texts[] = {QString::number(row + 1), planetCodeText(planet.code),
                                 teacher::gravityText(planet.gravityMilli)};
        for (int column = 0; column < 3; ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            // g is right-aligned, as in the printed table; the bench and the code are centred.
            item->setTextAlignment(column == 2 ? Qt::AlignRight | Qt::AlignVCenter
                                               : Qt::AlignCenter);
            codeTable->setItem(row, column, item);
        }
    }
    // Printing and saving both need a draw.
    printButton->setEnabled(!rows_.empty());
    pdfButton->setEnabled(!rows_.empty());
}

void PlanetXPage::lookUpCode() {
    // Text that is not a code gets a hint instead of a g; the table is left untouched.
    const std::optional<int> code = readPlanetCode(codeField->text());
    if (!code) {
        lookUpResult->setText(QStringLiteral("Un code à quatre chiffres, de 0000 à 9999."));
        return;
    }
    lookUpResult->setText(
        QStringLiteral("Code %1\u00A0: g = %2\u00A0N/kg")
            .arg(planetCodeText(*code), teacher::gravityText(planetXGravityMilli(*code))));
}

void PlanetXPage::printTable() {
    // The temporary document lives until the end of the full expression, so it outlives the print
    // call.
    if (!rows_.empty())
        teacher::printDocument(*teacher::planetTableDocument(rows_, drawnRange_), platform_,
                               printer_, this);
}

bool PlanetXPage::saveTablePdf() {
    // The table's title becomes the suggested file name. The result is false when there are no
    // rows or when the file is not written.
    return !rows_.empty() &&
           teacher::saveDocumentPdf(*teacher::planetTableDocument(rows_, drawnRange_),
                                    QString::fromUtf16(teacher::kPlanetTableTitle), platform_,
                                    documentsFolder_, this);
}
