#include "framework/CDatabaseMessage.h"

#include "data/CConnectionSequence.h"
#include "framework/CAppContext.h"
#include "framework/CTextFormat.h"
#include "platform/MessageBoxes.h"
#include "platform/WarningCaption.h"

namespace {

const char* const kErrorOpeningDatabaseFile = "Error opening database file";
const char* const kErrorOpeningRecordset = "Error opening recordset.";

}  // namespace

void CDatabaseMessage::Show(const CDatabaseFailure& failure) {
    if (!failure.Failed()) return;
    platform::MessageBoxes::Current().Inform(Text(failure), Caption(failure));
}

QString CDatabaseMessage::Text(const CDatabaseFailure& failure) {
    using Kind = CDatabaseFailure::Kind;
    switch (failure.kind) {
    case Kind::None:
        break;
    case Kind::MissingWorkingCopy:
        return QString::fromLatin1(kErrorOpeningDatabaseFile);
    case Kind::DataSource:
    case Kind::Connection:
        return WithReason(App().LoadString(kDsnErrorText), failure.strReason);
    // Not the packages' fault: the file and the system's reason, as for the program's other files.
    case Kind::DataSourceFile:
        return CTextFormat::Format(App().LoadString(kWriteErrorText), failure.strFile) + QLatin1Char('\n') +
               failure.strReason.trimmed();
    case Kind::Statement:
        return QString::fromLatin1(kErrorOpeningRecordset);
    }
    return QString();
}

QString CDatabaseMessage::Caption(const CDatabaseFailure& failure) {
    // The framework's own box of the connection sequence carries the application's name.
    if (failure.kind == CDatabaseFailure::Kind::MissingWorkingCopy)
        return QString::fromLatin1(CConnectionSequence::kApplicationName);
    return platform::WarningCaption();
}

// The message alone names the driver; the driver manager's reason tells what really failed.
QString CDatabaseMessage::WithReason(const QString& text, const QString& reason) {
    return reason.trimmed().isEmpty() ? text : text + QStringLiteral("\n\n") + reason.trimmed();
}
