// SPDX-License-Identifier: GPL-3.0-or-later
#include "teacher/PlanetTable.h"

#include <QTextDocument>

namespace teacher {

std::unique_ptr<QTextDocument> planetTableDocument(const std::vector<PlanetRow>& rows,
                                                   GravityRange range) {
    // The title fills both the <title>, which becomes the document's title, and the centred
    // heading; %2 names the range the codes were drawn from.
    QString html = QStringLiteral(
                       "<html><head><title>%1</title></head><body style=\"font-family: Arial;\">"
                       "<p align=\"center\" style=\"font-size: 16pt;\"><b>%1</b></p>"
                       "<p>Planètes tirées parmi celles de %2. Document du professeur\u202F: "
                       "les élèves ne doivent pas le voir.</p>"
                       "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" align=\"center\">"
                       "<tr><th>Poste</th><th>Code de la planète</th><th>g (N/kg)</th></tr>")
                       .arg(QString::fromUtf16(kPlanetTableTitle), rangeText(range));
    // One row per bench, numbered from 1 in the order of rows. The first arg fills %1, and the
    // two-argument arg then fills %2 and %3.
    for (size_t i = 0; i < rows.size(); ++i)
        html += QStringLiteral(
                    "<tr><td align=\"center\">%1</td><td align=\"center\">%2</td>"
                    "<td align=\"right\">%3</td></tr>")
                    .arg(i + 1)
                    .arg(planetCodeText(rows[i].code), gravityText(rows[i].gravityMilli));
    html += QStringLiteral("</table></body></html>");
    // The caller owns the returned document. The HTML has already been copied into it, so it does
    // not depend on rows afterwards.
    auto document = std::make_unique<QTextDocument>();
    document->setHtml(html);
    return document;
}

}  // namespace teacher
