#pragma once
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <vector>

#include "framework/CAppContext.h"
#include "framework/CScreenHelper.h"
#include "platform/Dialog.h"
#include "platform/testing/RecordingMessageBoxes.h"

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

// One word that pdftotext found on a page, with its box in points from the page's top.
struct PdfWord {
    QString text;
    double top = 0;
    double bottom = 0;
};

// A run inside a temporary folder (the current folder and the system folder with the working
// copy of the database), with the run's context and recorded message boxes. The helper's window
// is a dialog 850 x 605 pixels large.
class FillersTest : public ::testing::Test {
protected:
    FillersTest();
    ~FillersTest() override;

    // The working copy from the sample catalogue.
    void UseSampleCatalogue();
    // The working copy from SQL of the test's own (every column TEXT, compared ones NOCASE).
    void UseDatabase(const QString& sql);
    // A helper of m_window with its own connection to the working copy.
    std::unique_ptr<CScreenHelper> NewHelper();

    void WriteFile(const QString& name, const QByteArray& bytes) const;
    QByteArray ReadFile(const QString& name) const;
    bool FileExists(const QString& name) const;
    // A bitmap file of one colour, folders made as needed.
    void WriteBitmap(const QString& name, QSize size) const;
    // The shipped layout file in the current folder.
    void UseSampleLayout() const;
    QString Path(const QString& name) const;

    // The text of each page, and the words of each page with their boxes.
    static std::vector<QString> PdfPagesText(const QString& path);
    static std::vector<std::vector<PdfWord>> PdfPageWords(const QString& path);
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

    QTemporaryDir m_dir;
    QString m_oldDir;
    CAppContext m_app;
    platform::RecordingMessageBoxes m_boxes;
    platform::Dialog m_window;
};

// The SQL of a Componente table with every column the screens read, all TEXT.
extern const char kComponenteTable[];
