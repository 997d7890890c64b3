/*
 * Copies the footer text in one pass and puts the numbers in on the way, so inserted text is not
 * scanned again.
 */
#include "platform/grid/PageNumberFormat.h"

namespace platform {

QString PageNumberFormat::Fill(const QString& format, int page, int pageCount) {
    const QString numbers[] = {QString::number(page), QString::number(pageCount)};
    QString result;
    result.reserve(format.size() + 8);
    int filled = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        // Once both numbers are used, a third "%d" is copied as it stands.
        const bool isNumber = filled < 2 && format[i] == QLatin1Char('%') && i + 1 < format.size() &&
                              format[i + 1] == QLatin1Char('d');
        if (isNumber) {
            result += numbers[filled++];
            ++i;
        } else {
            result += format[i];
        }
    }
    return result;
}

}  // namespace platform
