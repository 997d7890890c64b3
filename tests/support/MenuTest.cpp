/*
 * Drives windows as a user would, with clicks and keys, and collects layout errors in
 * m_fatalErrors for the test to examine. Click and PressKey both go through Show, so the window is
 * exposed before input reaches it.
 */
#include "MenuTest.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QImage>
#include <QRegion>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "framework/CScreenHelper.h"
#include "support/TestClicks.h"
#include "support/TestFiles.h"

const Language kLanguages[8] = {{7, "GER"},  {9, "ENG"}, {10, "SPA"}, {12, "FR"},
                                {16, "ITA"}, {21, "PL"}, {22, "PT"},  {25, "RUS"}};

MenuTest::MenuTest() {
    CScreenHelper::SetFatalErrorHandler([this](const QString& message) { m_fatalErrors << message; });
}

MenuTest::~MenuTest() {
    // The handler captures this fixture, so it must be unset before the fixture is gone.
    CScreenHelper::SetFatalErrorHandler(nullptr);
    // Windows still waiting for deletion go here, while m_app and the recorders still exist;
    // members are destroyed only after this body.
    DeleteDeferred();
}

void MenuTest::UseLanguage(int id) {
    m_app.m_languageManager.SetLanguage(id);
    ASSERT_EQ(m_app.GetLanguage(), id);
}

QString MenuTest::CatalogueText(int language, int stringId) const {
    // The id becomes two lower-case hexadecimal digits: 16 gives language10.lng, 25 gives
    // language19.lng.
    const QByteArray file = ReadFile(QString::asprintf("language%02x.lng", unsigned(language)));
    // The tab closes the id, so looking for 12 does not stop at a line for 123.
    const QByteArray prefix = QByteArray::number(stringId) + '\t';
    for (const QByteArray& line : file.split('\n'))
        if (line.startsWith(prefix)) return QString::fromUtf8(line.mid(prefix.size())).trimmed();
    return QString();
}

void MenuTest::Show(QWidget* window) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
}

void MenuTest::Click(QWidget* control) {
    ASSERT_TRUE(control);
    Show(control->window());
    TestClicks::OnOpaquePixel(control);
}

void MenuTest::PressKey(QWidget* window, int key) {
    Show(window);
    // A focus widget in another window must not get the key; the window itself takes it then.
    QWidget* target = QApplication::focusWidget() && QApplication::focusWidget()->window() == window
                          ? QApplication::focusWidget()
                          : window;
    QTest::keyClick(target, Qt::Key(key));
}

QImage MenuTest::Screenshot(QWidget* window, const QString& name) {
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString path = TestFiles::ScreenshotPath(name + QStringLiteral(".png"));
    EXPECT_TRUE(shot.save(path)) << path.toStdString();
    return shot;
}

void MenuTest::DeleteDeferred() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
