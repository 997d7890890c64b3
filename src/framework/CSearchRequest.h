#pragma once
#include <QString>

// The selection handed from one screen to the next part or kit screen.
struct CSearchRequest {
    // The search modes of the part and kit screens, as one screen hands them to the next.
    static inline const QString kByCode = QStringLiteral("codice");
    static inline const QString kByReference = QStringLiteral("corrispondenze");
    static inline const QString kByBarcode = QStringLiteral("ean");

    QString m_strMode;      // kByCode, kByReference or kByBarcode
    QString m_strCode;      // part or kit code to preselect
    QString m_strModel;     // [Modello Completo] of the vehicle the user came from
    QString m_strYear;      // year text of that vehicle
    QString m_strFunction;  // Funzione of the clicked part row
    QString m_strNote;      // Note of the clicked row; kit screens only
};
