#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>
#include <memory>
#include <vector>

#include "framework/CAppContext.h"
#include "platform/testing/FixedScreenMetrics.h"
#include "platform/testing/RecordingMessageBoxes.h"
#include "platform/testing/RecordingShell.h"

class QImage;
class QWidget;

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

// A run inside a copy of the generated sample catalogue: the current folder is the copy, the
// working copy of its database sits in a system folder of its own, the run's context is made
// inside it, message boxes and the shell are recorded, the screen is a fixed 1024 x 768 at 96
// dots per inch, and a layout error is recorded instead of ending the test program.
class VehicleTest : public ::testing::Test {
protected:
    VehicleTest();
    ~VehicleTest() override;

    QString Path(const QString& relative) const;
    void UseLanguage(int id);
    // Every row of a query on the catalogue, run on a connection of its own.
    std::vector<QStringList> Rows(const QString& sql) const;
    // The first value of the first row; empty when there is none.
    QString Value(const QString& sql) const;
    QStringList Column(const QString& sql) const;
    // Changes this test's working copy of the catalogue, for rows the sample lacks.
    void ChangeCatalogue(const char* sql) const;

    static void Show(QWidget* window);
    // The window as the user sees it; also kept as a PNG in the build tree to look at.
    static QImage Screenshot(QWidget* window, const QString& name);
    // Lets the windows handed to deferred deletion go.
    static void DeleteDeferred();

    QTemporaryDir m_dir;
    QString m_oldDir;
    QByteArray m_oldSystemDir;
    bool m_bReady = false;
    std::unique_ptr<CAppContext> m_pApp;
    platform::RecordingMessageBoxes m_boxes;
    platform::RecordingShell m_shell;
    platform::FixedScreenMetrics m_metrics;
    QStringList m_fatalErrors;

private:
    void PrepareFolder();
};
