#include "FrameworkTest.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "framework/CScreenHelper.h"

FrameworkTest::FrameworkTest() : m_oldDir(QDir::currentPath()) {
    qputenv("PRAVELLO_SYSTEM_DIR", (m_dir.path() + "/system").toLocal8Bit());
    QDir::setCurrent(m_dir.path());
    CScreenHelper::SetFatalErrorHandler([this](const QString& message) { m_fatalErrors << message; });
}

FrameworkTest::~FrameworkTest() {
    CScreenHelper::SetFatalErrorHandler(nullptr);
    QDir::setCurrent(m_oldDir);
    qunsetenv("PRAVELLO_SYSTEM_DIR");
}

void FrameworkTest::WriteFile(const QString& name, const QByteArray& bytes) const {
    QFile file(QDir(m_dir.path()).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
    file.write(bytes);
}

QString FrameworkTest::SourcePath(const QString& relative) {
    return QStringLiteral(PRAVELLO_SOURCE_DIR "/") + relative;
}

void FrameworkTest::UseSampleLayout() const {
    QFile sample(SourcePath(QStringLiteral("resources/layout/config.ini")));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    WriteLayout(sample.readAll());
}

void FrameworkTest::UseLanguage(int id) {
    const QString name = QString::asprintf("language%02x", unsigned(id));
    QFile texts(SourcePath(QStringLiteral("resources/strings/") + name + QStringLiteral(".txt")));
    ASSERT_TRUE(texts.open(QIODevice::ReadOnly)) << name.toStdString();
    WriteFile(name + QStringLiteral(".lng"), texts.readAll());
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
