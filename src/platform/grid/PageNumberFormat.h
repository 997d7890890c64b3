#pragma once
#include <QString>

namespace platform {

// Fills a page footer such as "Page %d of %d": the first "%d" gets the page number, the second
// the page count. Nothing else of the text is interpreted, so a translated format with stray "%"
// signs or missing numbers prints as written instead of reading arguments that are not there.
class PageNumberFormat {
public:
    static QString Fill(const QString& format, int page, int pageCount);
};

}  // namespace platform
