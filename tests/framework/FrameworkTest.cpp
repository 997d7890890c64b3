/*
 * Puts the sample layout and language files into the run's folder and drives windows with
 * simulated mouse input. The input and screenshot helpers all go through Shown, so a window is
 * exposed before it is clicked or grabbed.
 */
#include "FrameworkTest.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

#include "framework/CScreenHelper.h"
#include "support/TestFiles.h"

FrameworkTest::FrameworkTest() : CatalogueRun(Start::EmptyFolder) {
    // The handler captures this object, so the destructor has to unset it before the error list
    // goes away.
    CScreenHelper::SetFatalErrorHandler([this](const QString& message) { m_fatalErrors << message; });
}

FrameworkTest::~FrameworkTest() { CScreenHelper::SetFatalErrorHandler(nullptr); }

void FrameworkTest::UseSampleLayout() const {
    WriteLayout(TestFiles::ReadSource(QStringLiteral("resources/layout/config.ini")));
}

void FrameworkTest::UseLanguage(int id) {
    // The id is written as two hex digits: 21 gives language15.
    const QString name = QString::asprintf("language%02x", unsigned(id));
    // The file must exist before SetLanguage looks for it.
    WriteFile(name + QStringLiteral(".lng"),
              TestFiles::ReadSource(QStringLiteral("resources/strings/") + name + QStringLiteral(".txt")));
    ASSERT_TRUE(m_app.m_languageManager.SetLanguage(id));
    ASSERT_EQ(m_app.GetLanguage(), id);
}

QWindow* FrameworkTest::Shown(QWidget* window) {
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    return window->windowHandle();
}

void FrameworkTest::ClickAt(QWidget* window, QPoint position) {
    QTest::mouseClick(Shown(window), Qt::LeftButton, Qt::NoModifier, position);
}

void FrameworkTest::MoveTo(QWidget* window, QPoint position) { QTest::mouseMove(Shown(window), position); }

QImage FrameworkTest::Screenshot(QWidget* window) {
    Shown(window);
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}
