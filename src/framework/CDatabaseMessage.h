#pragma once
#include <QString>

#include "data/CDatabaseFailure.h"

// The message box of a database failure, in the interface language: the data layer only says
// what failed; the screen helper and the start-up show it with this, each when its step fails.
class CDatabaseMessage {
public:
    // The data source could not be made: the driver manager and driver to install.
    static constexpr unsigned kDsnErrorText = 2013;
    // "The file %s could not be written."
    static constexpr unsigned kWriteErrorText = 2102;

    // Shows the failure's message; nothing for none.
    static void Show(const CDatabaseFailure& failure);
    // The box's text and caption; an empty text for none.
    static QString Text(const CDatabaseFailure& failure);
    static QString Caption(const CDatabaseFailure& failure);

private:
    // The message followed by the reason on a paragraph of its own (the message alone without one).
    static QString WithReason(const QString& text, const QString& reason);
};
