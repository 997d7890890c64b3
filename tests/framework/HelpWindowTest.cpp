#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTest>

#include "framework/CHelpDlg.h"
#include "framework/CRichEditRtfCtrl.h"
#include "support/MenuTest.h"

namespace {

class HelpWindowTest : public MenuTest {
protected:
    // A guide whose only line names its language, so the test can tell which file was shown.
    void WriteGuides() {
        OwnFolder(QStringLiteral("Help"));
        QDir(QStringLiteral("Help")).removeRecursively();
        for (const Language& language : kLanguages)
            WriteFile(QStringLiteral("Help/Guida%1.rtf").arg(QLatin1String(language.name)),
                      QByteArray("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Liberation Sans;}}\\f0\\fs20 Guide ") +
                          language.name + "\\par}");
    }

    // The help window as a screen opens it: modeless, owned by the screen, shown.
    QString ShownText() {
        platform::Dialog owner;
        owner.resize(850, 605);
        CHelpDlg help;
        help.CreateModeless(&owner);
        Show(&help);
        return help.GetRichEdit()->PlainText();
    }
};

TEST_F(HelpWindowTest, ShowsTheGuideOfTheChosenLanguage) {
    WriteGuides();
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.name);
        UseLanguage(language.id);
        EXPECT_EQ(ShownText(), QStringLiteral("Guide ") + QLatin1String(language.name));
    }
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

TEST_F(HelpWindowTest, TheGuideIsFoundWhateverTheLetterCaseOfItsFileName) {
    WriteGuides();
    QDir().rename(QStringLiteral("Help"), QStringLiteral("help"));
    QFile::rename(QStringLiteral("help/GuidaPT.rtf"), QStringLiteral("help/guidapt.RTF"));
    UseLanguage(22);
    EXPECT_EQ(ShownText(), QStringLiteral("Guide PT"));
}

TEST_F(HelpWindowTest, TheShippedGuideOpensWithItsTitle) {
    UseLanguage(9);
    const QString text = ShownText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Pravello\n"))) << text.left(80).toStdString();
    EXPECT_GT(text.size(), 2000);
}

// No guide for the language, an unreadable or damaged one, or a language outside the eight:
// the window opens empty or with what could be read, and nothing is said.
TEST_F(HelpWindowTest, AMissingOrDamagedGuideLeavesTheWindowWithoutAMessage) {
    WriteGuides();
    UseLanguage(21);
    QFile::remove(QStringLiteral("Help/GuidaPL.rtf"));
    EXPECT_EQ(ShownText(), QString());

    UseLanguage(25);
    WriteFile(QStringLiteral("Help/GuidaRUS.rtf"), QByteArray("\x00\xff{\\rtf1{{{{\\bin999999999 ", 24));
    ShownText();  // whatever could be read; the window must simply open

    UseLanguage(12);
    QFile::remove(QStringLiteral("Help/GuidaFR.rtf"));
    QDir().mkpath(QStringLiteral("Help/GuidaFR.rtf"));  // a folder where the file should be
    EXPECT_EQ(ShownText(), QString());

    m_app.m_languageManager.m_nLanguage = 0;  // no language file ever loaded
    EXPECT_EQ(ShownText(), QString());
    EXPECT_TRUE(m_boxes.Boxes().empty()) << m_boxes.Texts().join(", ").toStdString();
}

TEST_F(HelpWindowTest, EscapeAndTheCloseBoxOnlyHideTheWindow) {
    platform::Dialog owner;
    owner.resize(850, 605);
    CHelpDlg help;
    help.CreateModeless(&owner);
    Show(&help);
    EXPECT_EQ(help.windowTitle(), QStringLiteral("Help"));
    PressKey(&help, Qt::Key_Escape);
    EXPECT_TRUE(help.isHidden());
    Show(&help);
    help.close();
    EXPECT_TRUE(help.isHidden());
}

}  // namespace
