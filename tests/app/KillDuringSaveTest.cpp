// A run killed while it saves the cart and the user data (power cut, kill -9): each file is
// always either the old one or the new one, never a mixture or a cut-off, and whatever a save
// left beside it is gone after the next start.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <csignal>
#include <cstdlib>
#include <random>

#include "app/CPravelloApp.h"
#include "cart/CCartFile.h"
#include "data/CUserDataFile.h"
#include "support/CatalogueRun.h"
#include "support/TestFiles.h"

namespace {

std::vector<CCartItem> Cart(int lines, const QString& prefix) {
    std::vector<CCartItem> items;
    for (int i = 0; i < lines; ++i)
        items.emplace_back(prefix + QString::number(1000 + i), QStringLiteral("80%1").arg(i, 11, 10, QLatin1Char('0')),
                           QString::number(i % 9 + 1));
    return items;
}

CUserData User(const QString& name) {
    CUserData data;
    data.m_strName = name;
    data.m_strAddress = QStringLiteral("Via Roma 1");
    data.m_strPostcode = QStringLiteral("20100");
    data.m_strVatNumber = QStringLiteral("IT123");
    return data;
}

// Saves both files over and over, in turn the two versions starting with `first`, until it is
// killed; tells `ready` once the first pair is saved, so that a kill never comes before any save.
[[noreturn]] void SaveForever(const std::vector<CCartItem> carts[2], const CUserData users[2], unsigned first,
                              int ready) {
    for (unsigned round = first;; ++round) {
        CCartFile::Save(QStringLiteral("carrello.dat"), carts[round % 2]);
        CUserDataFile::Save(QStringLiteral("utente.dat"), users[round % 2]);
        if (round == first && ::write(ready, "s", 1) != 1) std::_Exit(2);
    }
}

TEST(KillDuringSave, EachFileIsTheOldOrTheNewOneAndNoTemporarySurvivesTheNextStart) {
    CatalogueRun run(CatalogueRun::Start::EmptyFolder);
    // Of different lengths, so that a file cut short or half replaced shows.
    const std::vector<CCartItem> carts[2] = {Cart(3, QStringLiteral("OLD")), Cart(400, QStringLiteral("NEW-ŁÓDŹ-"))};
    const CUserData users[2] = {User(QStringLiteral("ACME")),
                                User(QStringLiteral("Привод и Ремень ООО ") + QString(300, 'x'))};
    const QByteArray cartFiles[2] = {CCartFile::Encode(carts[0]), CCartFile::Encode(carts[1])};
    const QByteArray userFiles[2] = {CUserDataFile::Encode(users[0]), CUserDataFile::Encode(users[1])};
    ASSERT_EQ(CCartFile::Save(QStringLiteral("carrello.dat"), carts[0]), QString());
    ASSERT_EQ(CUserDataFile::Save(QStringLiteral("utente.dat"), users[0]), QString());

    std::mt19937 random(20261219);
    std::uniform_int_distribution<int> delayUs(0, 4000);
    const int kills = 300;
    int newCarts = 0;
    for (int kill = 0; kill < kills; ++kill) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            SaveForever(carts, users, static_cast<unsigned>(kill), ready[1]);
        }
        ::close(ready[1]);
        char saved = 0;
        ASSERT_EQ(::read(ready[0], &saved, 1), 1) << "the saving process ended before its first save";
        ::close(ready[0]);
        usleep(static_cast<useconds_t>(delayUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process ended by itself";

        const QByteArray cart = TestFiles::Read(QStringLiteral("carrello.dat"));
        const QByteArray user = TestFiles::Read(QStringLiteral("utente.dat"));
        ASSERT_TRUE(cart == cartFiles[0] || cart == cartFiles[1]) << "kill " << kill << ": " << cart.size() << " bytes";
        ASSERT_TRUE(user == userFiles[0] || user == userFiles[1]) << "kill " << kill << ": " << user.size() << " bytes";
        newCarts += cart == cartFiles[1];
    }
    EXPECT_GT(newCarts, 0) << "no kill came after a save of the new cart";
    EXPECT_LT(newCarts, kills) << "no kill came after a save of the old cart";

    // What an interrupted save may leave where the system has no unnamed temporary files.
    TestFiles::Write(QStringLiteral("carrello.dat.Ab12Cd"), cartFiles[1].left(10));
    TestFiles::Write(QStringLiteral("utente.dat.Zz99Yy"), userFiles[1].left(5));
    CPravelloApp next;
    next.m_strModuleDir = run.CatalogueDir() + QLatin1Char('/');
    next.SweepStaleTemporaries();
    EXPECT_EQ(QDir().entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{QStringLiteral("carrello.dat"), QStringLiteral("utente.dat")}));
}

}  // namespace
