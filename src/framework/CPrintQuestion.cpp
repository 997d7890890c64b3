/*
 * Joins the string lookup to the shared message box service; only the question follows the current
 * language.
 */
#include "framework/CPrintQuestion.h"

#include "framework/CAppContext.h"
#include "platform/MessageBoxes.h"

bool CPrintQuestion::Ask(QWidget& screen, unsigned nQuestion) {
    return platform::MessageBoxes::Current().AskYesNo(App().LoadString(nQuestion), Caption(), &screen);
}

QString CPrintQuestion::Caption() { return QStringLiteral("Print"); }
