/*
 * Helpers shared by the kit tests: they open a screen, read the expected pictures from the
 * catalogue, and look at or click the open screen. Those that go through Core() or m_pCode need
 * OpenKitScreen to have succeeded first; the catalogue readers work before it.
 */
#include "KitScreenTest.h"

#include "framework/CGridCtrl.h"
#include "platform/Dialog.h"
#include "platform/PictureControl.h"
#include "search/kits/CRicercaKitPerCodifica.h"
#include "search/kits/CRicercaKitPumpPerCodifica.h"
#include "search/kits/CRicercaMiniKitPerCodifica.h"

namespace {

// The caller owns the new screen; an unknown id gives null, which OpenKitScreen passes on as it
// is.
std::unique_ptr<CCodeSearchDlg> MakeKitScreen(int templateId) {
    switch (templateId) {
    case CRicercaKitPerCodifica::kTemplateId:
        return std::make_unique<CRicercaKitPerCodifica>();
    case CRicercaKitPumpPerCodifica::kTemplateId:
        return std::make_unique<CRicercaKitPumpPerCodifica>();
    case CRicercaMiniKitPerCodifica::kTemplateId:
        return std::make_unique<CRicercaMiniKitPerCodifica>();
    default:
        return nullptr;
    }
}

}  // namespace

CCodeSearchDlg* KitScreenTest::OpenKitScreen(int templateId, const QString& mode, const QString& code,
                                             const QString& model, const QString& year, const QString& function,
                                             const QString& note) {
    return OpenCodeScreen(MakeKitScreen(templateId), mode, code, model, year, function, note);
}

// Null without a screen, and also when the screen's extras are of another class.
CKitScreenCore* KitScreenTest::Core() const {
    return m_pCode ? dynamic_cast<CKitScreenCore*>(m_pCode->GetExtras()) : nullptr;
}

// The result has four entries even for a kit that is not in the table, so callers may index it
// from 0 to 3. Columns p, NULL, '' and 0 give p, 0, 0, 0.
QStringList KitScreenTest::KitPictures(const QString& kit) const {
    const std::vector<QStringList> rows = Rows(QStringLiteral("SELECT Image, [Image a], [Image b], [Image c] FROM "
                                                              "[Componente Kit] WHERE [Codice Zelvo] = '") +
                                               kit + QStringLiteral("'"));
    QStringList names;
    for (int i = 0; i < 4; ++i) {
        const QString value = rows.empty() ? QString() : rows.front().value(i);
        names << (value.isEmpty() ? QStringLiteral("0") : value);
    }
    return names;
}

QStringList KitScreenTest::KitsWithPictures(const std::vector<bool>& present) const {
    QStringList kits;
    for (const QString& kit : Column(QStringLiteral("SELECT [Codice Zelvo] FROM [Componente Kit] ORDER BY 1"))) {
        const QStringList names = KitPictures(kit);
        bool match = true;
        // The match is exact, so {true, false, true, false} also rejects a kit that has the second
        // picture. The vector must hold at least four values.
        for (int i = 0; i < 4; ++i)
            match = match && (names[i] != QLatin1String("0")) == present[static_cast<size_t>(i)];
        if (match) kits << kit;
    }
    return kits;
}

// False both for a missing control and for one without a picture.
bool KitScreenTest::ThumbnailShown(int id) const {
    const auto* picture = m_pCode->ControlAs<platform::PictureControl>(id);
    return picture && picture->HasPicture();
}

// The screen's own profile sets how many indices are tried, as the number of pictures differs
// between the screens.
QList<int> KitScreenTest::LitZoomButtons() const {
    QList<int> lit;
    for (int n = 0; n < static_cast<int>(Core()->GetProfile().pictures.size()); ++n)
        if (Core()->HasZoomPicture(n)) lit << n;
    return lit;
}

// The icons are clicked in row 0, so the composition must not be empty.
void KitScreenTest::ClickIcon(int column) { ClickCell(Core()->GetCompositionGrid(), 0, column); }
