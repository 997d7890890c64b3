#pragma once
#include <gtest/gtest.h>
#include <QImage>
#include <QString>
#include <QStringList>
#include <ostream>
#include <vector>

#include "framework/CAppContext.h"
#include "platform/testing/FixedScreenMetrics.h"
#include "platform/testing/RecordingMessageBoxes.h"
#include "support/CatalogueRun.h"

class CGridCtrl;
class QWidget;

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

// A run inside the generated sample catalogue (CatalogueRun), in English, on a fixed
// 1024 x 768 screen at 96 dots per inch, with message boxes recorded: no window test ever shows
// one, since every query of these windows is valid.
class DetailsTest : public ::testing::Test, protected CatalogueRun {
protected:
    DetailsTest();
    ~DetailsTest() override;

    // Every row of a grid, as the user reads it.
    static std::vector<QStringList> Rows(const CGridCtrl& grid);
    // The same, in sorted order, to compare with rows found another way.
    static std::vector<QStringList> SortedRows(const CGridCtrl& grid);
    static std::vector<QStringList> Sorted(std::vector<QStringList> rows);
    static QImage Screenshot(QWidget* window);
    // Runs what was posted, deferred deletions included.
    static void ProcessPosted();

    CAppContext m_app;
    platform::RecordingMessageBoxes m_boxes;
    platform::FixedScreenMetrics m_metrics;
};
