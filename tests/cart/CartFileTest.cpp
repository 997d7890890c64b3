/*
 * Tests the cart file codec and the load, save and append built on it. A cart is a count followed
 * by code, barcode and quantity for each line, with "$" ending each value and a backslash escaping
 * a "$" or backslash inside one. The tests feed bytes in, compare the decoded items and status,
 * then check the bytes written back. Later tests cover the size cap and failing writes, where the
 * file must keep its old content. FileSizeLimit and CanCreateIn serve those last tests by
 * provoking a failure or finding out whether one can be provoked.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <cstdio>

#include "CartFilesTestSupport.h"
#include "cart/CCartFile.h"

namespace {

using Status = CCartFile::Status;
using Items = std::vector<CCartItem>;

class CartFileTest : public FolderTest {};

const QString kCart = QStringLiteral("carrello.dat");

TEST_F(CartFileTest, LoadingKeepsWhatTheFileHoldsAndSavingGivesItBack) {
    struct Case {
        const char* name;
        QByteArray file;
        Items items;
        Status status;
        // The bytes expected after the loaded items are saved again, which differ from the input
        // wherever loading mended or normalised something.
        QByteArray saved;
    };
    // The count limits how many lines are taken. With "1$" before two lines the second is ignored
    // and the status is Ok; with "3$" before two lines both are kept but the status is Damaged,
    // and saving writes "2$". A count that is no plain number yields no items at all. In the
    // Windows-1252 case the literal is split after \xe8 because the letters "ce" are hex digits
    // and would be read as part of the escape; saving turns that text into UTF-8.
    const Case cases[] = {
        {"empty file, as left at start", "", {}, Status::Ok, "0$"},
        {"no lines", "0$", {}, Status::Ok, "0$"},
        {"one line", "1$A1$8001$3$", {{"A1", "8001", "3"}}, Status::Ok, "1$A1$8001$3$"},
        {"two lines",
         "2$A1$8001$3$B2$8002$4$",
         {{"A1", "8001", "3"}, {"B2", "8002", "4"}},
         Status::Ok,
         "2$A1$8001$3$B2$8002$4$"},
        {"empty barcode", "1$A1$0$3$", {{"A1", "", "3"}}, Status::Ok, "1$A1$0$3$"},
        {"quantity 0 reads back empty", "1$A1$8001$0$", {{"A1", "8001", ""}}, Status::Ok, "1$A1$8001$0$"},
        {"empty quantity of an older append", "1$A1$8001$$", {{"A1", "8001", ""}}, Status::Ok, "1$A1$8001$0$"},
        {"count larger than the lines",
         "3$A1$8001$3$B2$8002$4$",
         {{"A1", "8001", "3"}, {"B2", "8002", "4"}},
         Status::Damaged,
         "2$A1$8001$3$B2$8002$4$"},
        {"last line cut short",
         "2$A1$8001$3$B2$",
         {{"A1", "8001", "3"}, {"B2", "", ""}},
         Status::Damaged,
         "2$A1$8001$3$B2$0$0$"},
        {"count far too large",
         "99999999999999999999$A1$8001$3$",
         {{"A1", "8001", "3"}},
         Status::Damaged,
         "1$A1$8001$3$"},
        {"largest int count and no lines", "2147483647$", {}, Status::Damaged, "0$"},
        {"count without its $", "5", {}, Status::Damaged, "0$"},
        {"negative count", "-2$A1$8001$3$", {}, Status::Damaged, "0$"},
        {"count without digits", "x$A1$8001$3$", {}, Status::Damaged, "0$"},
        {"empty count", "$A1$8001$3$", {}, Status::Damaged, "0$"},
        {"count followed by letters", "2x$A1$8001$3$B2$8002$4$", {}, Status::Damaged, "0$"},
        {"random bytes without a $", "\x8f\x13\xd2Q\x00\xfe\x7f", {}, Status::Damaged, "0$"},
        {"random bytes with $ inside", "\xc3\x28\x01$\x9a$\xff$", {}, Status::Damaged, "0$"},
        {"blanks around the count", " 1 $A1$8001$3$", {{"A1", "8001", "3"}}, Status::Ok, "1$A1$8001$3$"},
        {"count smaller than the lines", "1$A1$8001$3$B2$8002$4$", {{"A1", "8001", "3"}}, Status::Ok, "1$A1$8001$3$"},
        {"final $ lost", "1$A1$8001$3", {{"A1", "8001", "3"}}, Status::Ok, "1$A1$8001$3$"},
        {"$ and \\ inside values",
         "1$A\\$1$80\\\\01$\\$\\$$",
         {{"A$1", "80\\01", "$$"}},
         Status::Ok,
         "1$A\\$1$80\\\\01$\\$\\$$"},
        {"\\ before another character",
         "1$A\\B$8001\\$$3$",
         {{"A\\B", "8001$", "3"}},
         Status::Ok,
         "1$A\\\\B$8001\\$$3$"},
        {"Polish and Russian",
         "2$ŁÓDŹ-12$ЖЁЛТЫЙ$2$Привод$5901234123457$1$",
         {{"ŁÓDŹ-12", "ЖЁЛТЫЙ", "2"}, {"Привод", "5901234123457", "1"}},
         Status::Ok,
         "2$ŁÓDŹ-12$ЖЁЛТЫЙ$2$Привод$5901234123457$1$"},
        {"legacy Windows-1252",
         "1$Pi\xe8"
         "ce \x80$8001$2$",
         {{"Pièce €", "8001", "2"}},
         Status::Ok,
         "1$Pièce €$8001$2$"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write(kCart, c.file);
        const CCartFile::LoadResult loaded = CCartFile::Load(kCart);
        EXPECT_EQ(loaded.items, c.items);
        EXPECT_EQ(loaded.status, c.status);

        ASSERT_EQ(CCartFile::Save(kCart, loaded.items), QString());
        EXPECT_EQ(Read(kCart), c.saved);
        // Saving also repairs: whatever the first status was, the rewritten file must load as Ok
        // with the same items.
        const CCartFile::LoadResult reloaded = CCartFile::Load(kCart);
        EXPECT_EQ(reloaded.items, c.items);
        EXPECT_EQ(reloaded.status, Status::Ok);
    }
}

TEST_F(CartFileTest, ValuesHoldingTheSeparatorsReadBackExactly) {
    // "$0", "0$" and "\0" contain a zero without being exactly "0", so they must come back
    // unchanged instead of as empty values. The single blank checks that values are not trimmed,
    // unlike the count, which may have blanks around it.
    const Items items = {
        {"$", "\\", "\\$"},
        {"$$", "a\\", "\\\\"},
        {"A$B$C", "$0", "0$"},
        {"\\0", " ", "12 pieces"},
    };
    ASSERT_EQ(CCartFile::Save(kCart, items), QString());
    const CCartFile::LoadResult loaded = CCartFile::Load(kCart);
    EXPECT_EQ(loaded.items, items);
    EXPECT_EQ(loaded.status, Status::Ok);
}

// Escapes at the start and end of a field, runs of them, a lone "\\" at the very end of the file,
// characters outside the basic plane: the codec's runs between escapes must join exactly.
TEST_F(CartFileTest, OddFieldsSurviveTheCodecBothWays) {
    const Items items = {
        {"\\$", "$\\", "\\\\\\"}, {"$$$", "a$b\\c$d", "0"}, {"\\", "$", "x\\"}, {"🔧-1$🔩", "ключ\\", "00"}, {"", "", ""},
        {"end\\", "\\0", "0\\"},
    };
    // Encode and Decode are called directly here, so a failure points at the codec and not at file
    // access.
    const QByteArray encoded = CCartFile::Encode(items);
    const CCartFile::LoadResult decoded = CCartFile::Decode(encoded);
    EXPECT_EQ(decoded.status, Status::Ok);
    Items expected = items;
    expected[1].m_strQuantity.clear();  // a field that is exactly "0" is an empty cell
    EXPECT_EQ(decoded.items, expected);

    struct Case {
        const char* name;
        QByteArray file;
        Items items;
        Status status;
    };
    // A backslash with nothing after it is kept as an ordinary character. In the second case the
    // final "$" is escaped and so belongs to the value, giving "C$"; the field then ends with the
    // file, which still counts as Ok. In "1$$$$" the first "$" ends the count and the other three
    // end three empty fields.
    const Case cases[] = {
        {"a \\ ends the file", "1$A$B$C\\", {{"A", "B", "C\\"}}, Status::Ok},
        {"an escaped $ ends the file", "1$A$B$C\\$", {{"A", "B", "C$"}}, Status::Ok},
        {"escapes only", "1$\\$$\\\\$\\$\\$", {{"$", "\\", "$$"}}, Status::Ok},
        {"empty fields", "1$$$$", {{"", "", ""}}, Status::Ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CCartFile::LoadResult loaded = CCartFile::Decode(c.file);
        EXPECT_EQ(loaded.items, c.items);
        EXPECT_EQ(loaded.status, c.status);
    }
    // Cut off after its first bytes: only whole lines, the text after the last "$" dropped.
    const CCartFile::LoadResult cut = CCartFile::Decode("2$A\\$1$B$8$C\\", true);
    // The last "$" stands after the 8, so the trailing "C\" is dropped, although the same ending
    // is accepted as a value when the input is not marked as cut. One line is left of the two
    // announced, hence Damaged.
    EXPECT_EQ(cut.items, (Items{{"A$1", "B", "8"}}));
    EXPECT_EQ(cut.status, Status::Damaged);
}

// A cart larger than the 6,000 bytes an older reader took.
TEST_F(CartFileTest, ALongCartIsReadWhole) {
    QByteArray file = "300$";
    Items items;
    // The bytes are put together by hand instead of with Encode, so the comparison does not depend
    // on the code under test. A line takes 29 bytes plus the digits of its quantity, since the two
    // Polish letters need two bytes each, and the whole file comes to 9,496 bytes.
    for (int i = 1; i <= 300; ++i) {
        const QString code = QStringLiteral("ŁĄCZNIK-%1").arg(i, 3, 10, QLatin1Char('0'));
        const QString barcode = QStringLiteral("5901234%1").arg(i, 6, 10, QLatin1Char('0'));
        items.emplace_back(code, barcode, QString::number(i));
        file += (code + QLatin1Char('$') + barcode + QLatin1Char('$') + QString::number(i) + QLatin1Char('$')).toUtf8();
    }
    ASSERT_GT(file.size(), 6000);
    Write(kCart, file);

    const CCartFile::LoadResult loaded = CCartFile::Load(kCart);
    EXPECT_EQ(loaded.status, Status::Ok);
    EXPECT_EQ(loaded.items, items);
    ASSERT_EQ(CCartFile::Save(kCart, loaded.items), QString());
    EXPECT_EQ(Read(kCart), file);
}

// A file over the cap is not an order anyone keyed in: what fits is shown, nothing is rewritten.
TEST_F(CartFileTest, AnOversizedCartShowsItsFirstLinesAndIsNeverAppendedTo) {
    struct Case {
        const char* name;
        QByteArray line;  // repeated until the file passes the cap
    };
    const Case cases[] = {
        {"short lines", "6PK1200$8001234567890$3$"},
        {"Cyrillic lines cut inside a character", "ПРИВОД-Ж$5901234123457$12$"},
        {"one huge field", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This header is 7 bytes long, the 7 subtracted from the cap below. Its count also exceeds
        // the lines that follow, yet the status expected is TooLarge, not Damaged.
        QByteArray file = "999999$";
        // The single field passes the cap by itself, which also keeps the next loop from running;
        // with an empty line to add, that loop would never end.
        if (c.line.isEmpty()) file += QByteArray(CCartFile::kMaxBytes + 10, 'A');
        while (file.size() <= CCartFile::kMaxBytes) file += c.line;
        // This line lies wholly beyond the cap, so it must not show up among the loaded items, but
        // it must still be in the file after the refused append.
        file += "TAIL$8009$1$";
        Write(kCart, file);

        const CCartFile::LoadResult loaded = CCartFile::Load(kCart);
        EXPECT_EQ(loaded.status, Status::TooLarge);
        // Integer division leaves out the line the cap cuts through: 100 bytes of room with
        // 24-byte lines would give 4 lines and drop the last 4 bytes. Sizes are in bytes, so the
        // Cyrillic line counts two for each of its letters.
        const qsizetype lineCount = c.line.isEmpty() ? 0 : (CCartFile::kMaxBytes - 7) / c.line.size();
        ASSERT_EQ(static_cast<qsizetype>(loaded.items.size()), lineCount);
        if (lineCount > 0) {
            // Since the lines are identical, the last one loaded must equal the first; a line cut
            // at the cap and kept by mistake would differ or change the number of lines. The guard
            // is needed because front() and back() are undefined on an empty vector.
            const CCartItem first = CCartFile::Decode("1$" + c.line).items.at(0);
            EXPECT_EQ(loaded.items.front(), first);
            EXPECT_EQ(loaded.items.back(), first);
        }

        EXPECT_NE(CCartFile::Append(kCart, {"B2", "8002", "4"}), QString());
        EXPECT_EQ(Read(kCart), file) << "the lines beyond the cap are not thrown away";
    }
}

// A well-formed cart of exactly `size` bytes ending in a "$": its count, one line padded to the
// length, then short lines "A1$8001$3$".
QByteArray CartOfSize(qint64 size, qsizetype* lines) {
    // The 16 bytes held back cover the 8 of "$8001$3$" and up to 8 for the count with its "$", so
    // the padding cannot turn negative while the count has at most seven digits. For a size of 60
    // this gives (60 - 16) / 10 = 4 short lines and a count of 5.
    const qint64 shortLines = (size - 16) / 10;
    *lines = static_cast<qsizetype>(shortLines) + 1;
    QByteArray file = QByteArray::number(*lines) + '$';
    // The count is already in the file, so its real length enters the sum. For a size of 60 the
    // padding is 60 - 2 - 8 - 40 = 10 letters, and 2 + 10 + 8 + 40 makes 60 again.
    file += QByteArray(size - file.size() - 8 - 10 * shortLines, 'P') + "$8001$3$";
    for (qint64 line = 0; line < shortLines; ++line) file += "A1$8001$3$";
    return file;
}

// The cap is the largest file read whole; past it, a line whose "$" is the cap's last byte is
// still complete and shown.
TEST_F(CartFileTest, AFileOfExactlyTheCapIsReadWholeAndALineEndingOnTheCapsLastByteIsKept) {
    qsizetype lines = 0;
    const QByteArray atCap = CartOfSize(CCartFile::kMaxBytes, &lines);
    ASSERT_EQ(atCap.size(), CCartFile::kMaxBytes);
    ASSERT_EQ(atCap.back(), '$');
    const CCartItem last{QStringLiteral("A1"), QStringLiteral("8001"), QStringLiteral("3")};
    struct Case {
        const char* name;
        QByteArray file;
        Status status;
    };
    // Both files announce the same number of lines and hold them within the cap, so the same items
    // are expected from each; the bytes added after the cap change just the status.
    const Case cases[] = {
        {"exactly the cap", atCap, Status::Ok},
        {"more lines after the cap", atCap + "$8009$1$TAIL$8009$1$", Status::TooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write(kCart, c.file);
        const CCartFile::LoadResult loaded = CCartFile::Load(kCart);
        EXPECT_EQ(loaded.status, c.status);
        ASSERT_EQ(static_cast<qsizetype>(loaded.items.size()), lines);
        EXPECT_EQ(loaded.items.back(), last);
    }
}

TEST_F(CartFileTest, AMissingOrUnreadableFileIsAnEmptyCartWithItsOwnStatus) {
    const CCartFile::LoadResult missing = CCartFile::Load(QStringLiteral("absent.dat"));
    EXPECT_TRUE(missing.items.empty());
    EXPECT_EQ(missing.status, Status::Missing);

    // A folder under the cart's name exists but cannot be read as a file, which separates
    // Unreadable from Missing without relying on permissions.
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("folder.dat")));
    const CCartFile::LoadResult unreadable = CCartFile::Load(QStringLiteral("folder.dat"));
    EXPECT_TRUE(unreadable.items.empty());
    EXPECT_EQ(unreadable.status, Status::Unreadable);

    EXPECT_STREQ(CCartFile::kDamagedMessage, "Errore nel file carrello.dat");
    EXPECT_STREQ(CCartFile::kFileName, "carrello.dat");
}

TEST_F(CartFileTest, TenAppendsKeepEveryLineInOrder) {
    Write(kCart, "");
    Items items;
    for (int i = 1; i <= 10; ++i) {
        // The fourth code needs escaping and the seventh quantity is empty. As each append has to
        // carry the earlier lines along, both also go through the appends that follow, and the
        // empty quantity must still read back as empty.
        const QString code = i == 4 ? QStringLiteral("KIT$4") : QStringLiteral("CT%1").arg(1000 + i);
        const QString quantity = i == 7 ? QString() : QString::number(i);
        items.emplace_back(code, QStringLiteral("80012345%1").arg(i, 5, 10, QLatin1Char('0')), quantity);
        ASSERT_EQ(CCartFile::Append(kCart, items.back()), QString()) << i;
    }
    EXPECT_EQ(Read(kCart), Expected(QStringLiteral("carrello/ten-appends.dat")));
    const CCartFile::LoadResult loaded = CCartFile::Load(kCart);
    EXPECT_EQ(loaded.status, Status::Ok);
    EXPECT_EQ(loaded.items, items);
}

TEST_F(CartFileTest, AppendingStartsAMissingFileAndMendsADamagedOne) {
    ASSERT_EQ(CCartFile::Append(kCart, {"A1", "8001", "3"}), QString());
    EXPECT_EQ(Read(kCart), QByteArray("1$A1$8001$3$"));

    // The count announces three lines but the file holds A1 and a cut B2. The append fills B2's
    // missing values with "0" and adds C3, so the 3 in the result is the real number of lines, not
    // the old count carried over.
    Write(kCart, "3$A1$8001$3$B2$");
    ASSERT_EQ(CCartFile::Append(kCart, {"C3", "8003", "1"}), QString());
    EXPECT_EQ(Read(kCart), QByteArray("3$A1$8001$3$B2$0$0$C3$8003$1$"));
}

// Stops every write of this process beyond a size until it goes out of scope, the way a full
// disk does; it holds for root as well, which no folder permission does.
class FileSizeLimit {
public:
    // The signal is ignored before the limit drops, because SIGXFSZ would by default end the
    // process; ignored, an oversized write fails with an error the code can report. Just the soft
    // limit is lowered: the hard one stays, so an ordinary user can raise the soft limit again.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the constructor in reverse order, so the limit is lifted before the signal gets its
    // earlier handler back. The limit applies to the whole process, so an object of this class
    // should live no longer than the write under test.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};

// True when files can still be made in the folder (root passes over folder permissions).
bool CanCreateIn(const QString& folder) {
    QFile probe(folder + QStringLiteral("/probe"));
    const bool created = probe.open(QIODevice::WriteOnly);
    if (created) probe.remove();
    return created;
}

TEST_F(CartFileTest, AnAppendThatCannotWriteIsReportedAndLeavesTheOldFile) {
    const QByteArray old = "1$A1$8001$3$";
    const CCartItem item("B2", "8002", "4");

    {
        SCOPED_TRACE("unwritable folder");
        ASSERT_TRUE(QDir().mkdir(QStringLiteral("locked")));
        const QString path = QStringLiteral("locked/carrello.dat");
        Write(path, old);
        // Without write permission on the folder no entry can be created or replaced in it, while
        // the cart inside can still be read for the comparison.
        QFile::setPermissions(QStringLiteral("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        if (CanCreateIn(QStringLiteral("locked"))) {
            std::printf("[ NOTE     ] folder permissions do not bind this user; the full-disk test stands in\n");
        } else {
            EXPECT_NE(CCartFile::Append(path, item), QString());
            EXPECT_EQ(Read(path), old);
        }
        // Write permission is given back because deleting the folder's content during clean-up
        // needs it.
        QFile::setPermissions(QStringLiteral("locked"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    {
        SCOPED_TRACE("cart name taken by a folder");
        ASSERT_TRUE(QDir().mkdir(QStringLiteral("taken.dat")));
        EXPECT_NE(CCartFile::Append(QStringLiteral("taken.dat"), item), QString());
        EXPECT_TRUE(QFileInfo(QStringLiteral("taken.dat")).isDir());
    }
    {
        SCOPED_TRACE("folder missing");
        // Neither call may create the missing parent folder; a mistyped path has to end in an
        // error, not in a cart stored somewhere new.
        EXPECT_NE(CCartFile::Append(QStringLiteral("nowhere/carrello.dat"), item), QString());
        EXPECT_NE(CCartFile::Save(QStringLiteral("nowhere/carrello.dat"), {item}), QString());
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("nowhere")));
    }
}

// A write cut short half way (full disk, quota) must not replace the cart with its first bytes.
TEST_F(CartFileTest, AnAppendOnAFullDiskIsReportedAndLeavesTheOldFile) {
    const QByteArray old = "1$A1$8001$3$";
    Write(kCart, old);
    QString error;
    {
        // The old cart has 12 bytes, so the limit is 14, while the cart with the new line needs
        // 22: writing starts and then fails part way. The block ends before the checks, so they
        // run with the normal limit, and the error is declared outside it to outlive the block.
        const FileSizeLimit limit(old.size() + 2);
        error = CCartFile::Append(kCart, {"B2", "8002", "4"});
    }
    EXPECT_NE(error, QString());
    EXPECT_EQ(Read(kCart), old);
    EXPECT_EQ(QDir().entryList(QDir::Files), QStringList{kCart}) << "no temporary file is left behind";
}

}  // namespace
