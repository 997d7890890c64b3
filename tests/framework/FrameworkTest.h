#pragma once
#include <gtest/gtest.h>
#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <ostream>

#include "framework/CAppContext.h"
#include "platform/testing/FixedScreenMetrics.h"
#include "platform/testing/RecordingMessageBoxes.h"
#include "platform/testing/RecordingShell.h"
#include "support/CatalogueRun.h"

class QWidget;
class QWindow;

inline void PrintTo(const QPoint& point, std::ostream* out) { *out << "(" << point.x() << ", " << point.y() << ")"; }
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

// Test ids of the two pictures compiled into the test: a 10 x 10 square at (5, 5) on a white
// 20 x 20 bitmap, red for the pointer-over picture and blue for the normal one.
constexpr int kRedSquare = 9101;
constexpr int kBlueSquare = 9102;
constexpr unsigned kWhiteKey = 0xFFFFFF;

// A run in an empty catalogue folder (CatalogueRun) with the run's context, recorded message
// boxes and shell, a fixed screen, and the layout errors caught instead of ending the test program.
class FrameworkTest : public ::testing::Test, protected CatalogueRun {
protected:
    FrameworkTest();
    ~FrameworkTest() override;

    void WriteLayout(const QByteArray& text) const { WriteFile(QStringLiteral("config.ini"), text); }
    // The sample catalogue's layout file, as shipped.
    void UseSampleLayout() const;
    // The language with its language file in the current folder.
    void UseLanguage(int id);

    // Clicks, presses and moves through the window, so that the window's own hit testing decides
    // which control gets them, as for a person's mouse.
    static void ClickAt(QWidget* window, QPoint position);
    static void MoveTo(QWidget* window, QPoint position);
    static QWindow* Shown(QWidget* window);
    static QImage Screenshot(QWidget* window);

    CAppContext m_app;
    platform::RecordingMessageBoxes m_boxes;
    platform::RecordingShell m_shell;
    platform::FixedScreenMetrics m_metrics;
    QStringList m_fatalErrors;
};
