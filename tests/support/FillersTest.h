#pragma once
#include <gtest/gtest.h>
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "framework/CAppContext.h"
#include "framework/CScreenHelper.h"
#include "platform/Dialog.h"
#include "platform/testing/RecordingMessageBoxes.h"
#include "support/CatalogueRun.h"

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

// A run in an empty catalogue folder (CatalogueRun), with the run's context and recorded message
// boxes. The helper's window is a dialog 850 x 605 pixels large.
class FillersTest : public ::testing::Test, protected CatalogueRun {
protected:
    FillersTest();
    ~FillersTest() override;

    // The working copy from the sample catalogue.
    void UseSampleCatalogue();
    // The working copy from SQL of the test's own (every column TEXT, compared ones NOCASE).
    void UseDatabase(const QString& sql);
    // A helper of m_window with its own connection to the working copy.
    std::unique_ptr<CScreenHelper> NewHelper();

    // A bitmap file of one colour, folders made as needed.
    void WriteBitmap(const QString& name, QSize size) const;
    // The shipped layout file in the current folder.
    void UseSampleLayout() const;

    // A picture of a window, written into the build tree for a person to look at.
    static QImage Screenshot(QWidget* window, const QString& name);

    // Runs a dialog modally; `act` plays the user once it is shown. A dialog still open after
    // the user's part fails the test and is closed.
    template <class D, class Act>
    static int Run(D& dialog, Act act) {
        QTimer::singleShot(0, &dialog, [&dialog, act] {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            act(dialog);
            if (dialog.isVisible()) {
                ADD_FAILURE() << "the dialog is still open";
                dialog.done(-1);
            }
        });
        return dialog.RunModal();
    }

    CAppContext m_app;
    platform::RecordingMessageBoxes m_boxes;
    platform::Dialog m_window;
};

// The SQL of a Componente table with every column the screens read, all TEXT.
extern const char kComponenteTable[];
