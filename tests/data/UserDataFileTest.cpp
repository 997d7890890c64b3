#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "data/CUserDataFile.h"
#include "support/FolderTest.h"
#include "support/TestUserData.h"

namespace {

using Field = CUserData::Field;
using Status = CUserDataFile::Status;

class UserDataFileTest : public FolderTest {};

const QString kUserData = QStringLiteral("utente.dat");

TEST_F(UserDataFileTest, SavedDataAreOneLineAndReadBackAsTyped) {
    struct Case {
        CUserData data;
        QByteArray file;
    };
    const Case cases[] = {
        {MakeUserData("ACME", "Via Roma 1", "20100", "IT123"), "ACME #Via Roma 1 $20100 #IT123 $"},
        {MakeUserData("", "", "", ""), " # $ # $"},
        {MakeUserData("  ACME  ", " Via Roma 1", "20100 ", "IT 123"), "  ACME   # Via Roma 1 $20100  #IT 123 $"},
        {MakeUserData("Spółka Łódź", "ул. Ленина, 5", "90-001", "PL1234563218"),
         "Spółka Łódź #ул. Ленина, 5 $90-001 #PL1234563218 $"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        ASSERT_EQ(CUserDataFile::Save(kUserData, c.data), QString());
        EXPECT_EQ(Read(kUserData), c.file);
        const CUserDataFile::LoadResult loaded = CUserDataFile::Load(kUserData);
        EXPECT_EQ(loaded.status, Status::Ok);
        EXPECT_EQ(loaded.data, c.data);
    }
}

TEST_F(UserDataFileTest, ReadingSplitsFourTokensOrReportsAMalformedFile) {
    struct Case {
        const char* name;
        QByteArray file;
        std::optional<CUserData> data;
    };
    const Case cases[] = {
        {"as written", "ACME #Via Roma 1 $20100 #IT123 $", MakeUserData("ACME", "Via Roma 1", "20100", "IT123")},
        {"legacy Windows-1252", "Soci\xe9t\xe9 G\xe9n\xe9rale #Rue de l'\xc9glise \x80 $75001 #FR12 $",
         MakeUserData("Société Générale", "Rue de l'Église €", "75001", "FR12")},
        {"final $ lost", "ACME #Via $20100 #IT123 ", MakeUserData("ACME", "Via", "20100", "IT123")},
        {"edited without blanks", "ACME#Via$20100#IT123$", MakeUserData("ACME", "Via", "20100", "IT123")},
        {"text after the last $", "ACME #Via $20100 #IT123 $more", MakeUserData("ACME", "Via", "20100", "IT123")},
        {"separators at a token's start are passed over", "##ACME #$Via $#20100 #$IT123 $",
         MakeUserData("ACME", "Via", "20100", "IT123")},
        {"a doubled separator starts the next token", "ACME #Via $20100 ##IT123 $",
         MakeUserData("ACME", "Via", "20100", "#IT123")},
        {"legacy name holding #", "A#B #Via $20100 #IT123 $", MakeUserData("A", "B #Via", "20100", "IT123")},
        {"empty file", "", std::nullopt},
        {"one token", "ACME", std::nullopt},
        {"three tokens", "ACME #Via Roma 1 $20100 #", std::nullopt},
        {"separators only", "#$#$", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CUserDataFile::Decode(c.file), c.data);
        Write(kUserData, c.file);
        const CUserDataFile::LoadResult loaded = CUserDataFile::Load(kUserData);
        EXPECT_EQ(loaded.status, c.data ? Status::Ok : Status::Malformed);
        EXPECT_EQ(loaded.data, c.data.value_or(CUserData()));
    }
    EXPECT_STREQ(CUserDataFile::kMalformedMessage, "Error in loading utente.dat");
}

TEST_F(UserDataFileTest, AMissingOrUnreadableFileHasItsOwnStatus) {
    EXPECT_EQ(CUserDataFile::Load(kUserData).status, Status::Missing);
    ASSERT_TRUE(QDir().mkdir(kUserData));
    EXPECT_EQ(CUserDataFile::Load(kUserData).status, Status::Unreadable);
}

TEST_F(UserDataFileTest, SeparatorCharactersAreRefusedNamingTheFirstFieldThatHoldsOne) {
    struct Case {
        CUserData data;
        Field refused;
    };
    const Case cases[] = {
        {MakeUserData("ACME", "Via Roma 1", "20100", "IT123"), Field::None},
        {MakeUserData("", "", "", ""), Field::None},
        {MakeUserData("ACME #1", "Via Roma 1", "20100", "IT123"), Field::Name},
        {MakeUserData("ACME", "Via Roma $1", "20100", "IT123"), Field::Address},
        {MakeUserData("ACME", "Via Roma 1", "#20100", "IT123"), Field::Postcode},
        {MakeUserData("ACME", "Via Roma 1", "20100", "IT123$"), Field::VatNumber},
        {MakeUserData("ACME", "Via #1", "20100", "IT$123"), Field::Address},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.data));
        EXPECT_EQ(c.data.FindRefusedField(), c.refused);
        Write(kUserData, "old");
        const QString error = CUserDataFile::Save(kUserData, c.data);
        EXPECT_EQ(error.isEmpty(), c.refused == Field::None);
        if (c.refused != Field::None) {
            EXPECT_EQ(Read(kUserData), QByteArray("old"));
        }
    }
}

TEST_F(UserDataFileTest, TheRefusalMessageNamesTheFieldByItsLabel) {
    const std::map<unsigned, QString> texts = {{2088, "Business name:"},
                                               {2089, "Address:"},
                                               {2090, "VAT Registration Number:"},
                                               {2091, "Postcode:"},
                                               {2100, "Please remove # and $ from %1."}};
    const auto lookup = [&texts](unsigned id) {
        const auto found = texts.find(id);
        return found == texts.end() ? QString() : found->second;
    };
    EXPECT_EQ(CUserData::RefusedMessage(Field::Name, lookup),
              QStringLiteral("Please remove # and $ from Business name."));
    EXPECT_EQ(CUserData::RefusedMessage(Field::Postcode, lookup),
              QStringLiteral("Please remove # and $ from Postcode."));

    const auto french = [](unsigned id) { return id == 2090 ? QStringLiteral("N° TVA :") : QString(); };
    EXPECT_EQ(CUserData::RefusedMessage(Field::VatNumber, french),
              QStringLiteral("The characters # and $ cannot be used in \"N° TVA\"."));
    EXPECT_EQ(CUserData::LabelId(Field::Address), 2089u);
    EXPECT_EQ(CUserData::LabelId(Field::None), 0u);
}

TEST_F(UserDataFileTest, AFailedWriteIsReportedAndKeepsTheOldFile) {
    Write(kUserData, "ACME #Via $20100 #IT123 $");
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("taken.dat")));
    EXPECT_NE(CUserDataFile::Save(QStringLiteral("taken.dat"), MakeUserData("B", "C", "D", "E")), QString());
    EXPECT_TRUE(QFileInfo(QStringLiteral("taken.dat")).isDir());
    EXPECT_NE(CUserDataFile::Save(QStringLiteral("nowhere/utente.dat"), MakeUserData("B", "C", "D", "E")), QString());
    EXPECT_EQ(Read(kUserData), QByteArray("ACME #Via $20100 #IT123 $"));
}

}  // namespace
