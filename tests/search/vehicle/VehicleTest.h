#pragma once
#include <gtest/gtest.h>
#include <QString>
#include <QStringList>
#include <memory>
#include <ostream>
#include <vector>

#include "framework/CAppContext.h"
#include "platform/testing/FixedScreenMetrics.h"
#include "platform/testing/RecordingMessageBoxes.h"
#include "platform/testing/RecordingShell.h"
#include "support/CatalogueRun.h"

class QImage;
class QWidget;

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

// A run inside a copy of the generated sample catalogue (CatalogueRun), the run's context made
// inside it, message boxes and the shell are recorded, the screen is a fixed 1024 x 768 at 96
// dots per inch, and a layout error is recorded instead of ending the test program.
class VehicleTest : public ::testing::Test, protected CatalogueRun {
protected:
    VehicleTest();
    ~VehicleTest() override;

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

    std::unique_ptr<CAppContext> m_pApp;
    platform::RecordingMessageBoxes m_boxes;
    platform::RecordingShell m_shell;
    platform::FixedScreenMetrics m_metrics;
    QStringList m_fatalErrors;
};
