#include "search/queries/CApplicationsQuery.h"

#include "data/CSqlLiteral.h"

namespace {

constexpr auto Quoted = &CSqlLiteral::Quoted;

const QString kSelect = QStringLiteral("SELECT DISTINCT Modello, Data, Funzione, Note FROM Componente WHERE ");
// NULL <> '' is not true either, so rows with a NULL model stay out too.
const QString kWithModel = QStringLiteral(" AND Modello <> ''");

}  // namespace

QString CApplicationsQuery::ByCode(const QString& code) {
    return kSelect + QStringLiteral("[Codice Zelvo] = ") + Quoted(code) + kWithModel;
}

QString CApplicationsQuery::ByBarcode(const QString& suffix, const QString& barcode) {
    return kSelect + QStringLiteral("Barcode") + suffix + QStringLiteral(" = ") + Quoted(barcode) + kWithModel;
}

QString CApplicationsQuery::ByKit(const QString& kitColumn, const QString& kitCode) {
    return kSelect + kitColumn + QStringLiteral(" = ") + Quoted(kitCode) + kWithModel;
}

// A vehicle without a year is stored with an empty or a NULL one; the grid shows both as "".
QString CApplicationsQuery::VehicleOfRow(const QString& model, const QString& year) {
    const QString yearMatch = year.isEmpty() ? QStringLiteral("(Data = '' OR Data IS NULL)")
                                             : QStringLiteral("Data = ") + Quoted(year);
    return QStringLiteral("SELECT [Tipo Veicolo], ID FROM Veicolo WHERE [Modello Completo] = ") + Quoted(model) +
           QStringLiteral(" AND ") + yearMatch + QStringLiteral(" ORDER BY ID");
}
