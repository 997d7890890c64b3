#pragma once
#include <QString>
#include <QTranslator>

namespace platform {

// The texts of Qt's print dialog that the translations installed for Qt leave in English in some
// languages (those Qt added with page ranges and two-sided printing). Installed over Qt's own
// translations; every other text it leaves to them.
class QtTranslationGaps : public QTranslator {
public:
    // For a locale name as Qt's translation files use it ("pl", "pt_BR").
    explicit QtTranslationGaps(const QString& localeName);

    // Whether the locale has any texts here.
    bool isEmpty() const override;
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;

private:
    QString m_localeName;
};

}  // namespace platform
