#pragma once
#include <gtest/gtest.h>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <ostream>

#include "framework/CAppContext.h"
#include "platform/testing/FixedScreenMetrics.h"
#include "platform/testing/RecordingMessageBoxes.h"
#include "platform/testing/RecordingShell.h"
#include "support/CatalogueRun.h"

class QImage;
class QWidget;

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

// A run inside a copy of the generated sample catalogue (CatalogueRun), the run's context created
// inside it (so the language manager finds the catalogue's English file at once). Message boxes
// and the shell are recorded, the screen is a fixed 1024 x 768 at 96 dots per inch, and a layout
// error is recorded instead of ending the test program.
class MenuTest : public ::testing::Test, protected CatalogueRun {
protected:
    MenuTest();
    ~MenuTest() override;

    // Sets the language through the manager, as the language screen does; it must load.
    void UseLanguage(int id);
    // The text of a string id in a language file of the catalogue, read on its own.
    QString CatalogueText(int language, int stringId) const;

    // A click where a person would click: through the window, on an opaque pixel of the control
    // (the centre of its widest run of clickable pixels), so the window's hit testing decides.
    static void Click(QWidget* control);
    static void PressKey(QWidget* window, int key);
    static void Show(QWidget* window);
    // The window as the user sees it; also kept as a PNG in the build tree to look at.
    static QImage Screenshot(QWidget* window, const QString& name);
    // Lets the windows handed to deferred deletion go.
    static void DeleteDeferred();

    CAppContext m_app;
    platform::RecordingMessageBoxes m_boxes;
    platform::RecordingShell m_shell;
    platform::FixedScreenMetrics m_metrics;
    QStringList m_fatalErrors;
};

// The eight interface languages: primary id and the name of its help document's language.
struct Language {
    int id;
    const char* name;
};
extern const Language kLanguages[8];
