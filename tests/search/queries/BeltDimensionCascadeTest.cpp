#include <QStringList>
#include <algorithm>
#include <functional>
#include <memory>

#include "CatalogueQueriesTest.h"
#include "search/queries/CBeltDimensionCascade.h"

namespace {

using Cascade = CBeltDimensionCascade;

// The dimension columns of each belt type, as the catalogue's columns mean them.
struct TypeColumns {
    const char* type;
    const char* first;
    const char* second;
};
const TypeColumns kTypes[] = {
    {"TB", "[Tooth or Rib]", "[Size Zelvo]"},
    {"PV", "[Tooth or Rib]", "[Length Zelvo]"},
    {"RE", "[Size Zelvo]", "[Length Zelvo]"},
};

enum class Action { kNone, kFirst, kSecond, kDropDown, kType, kCode, kProfile };

// From a belt type, a first and a second dimension and a code, chosen in this order as a user
// chooses them, one more action, and then what the four lists and the values must show. The
// lists' contents are what the catalogue holds for the belt type and the values chosen.
struct Case {
    const char* name;
    int type;
    const char* first;   // nullptr: as the type opens
    const char* second;  // nullptr: as the first choice left it
    const char* code;    // nullptr: as the pair left it
    Action action;
    const char* argument;  // the entry chosen, or the belt type
    int expectedType;
    bool bFirstNarrowed;         // the first list holds the values of the chosen second only
    const char* expectedFirst;   // "*": the first entry; nullptr: nothing selected
    const char* expectedSecond;  // the second list always holds the values of the chosen first
    const char* expectedCode;
    const char* expectedProfile;  // "=": the profile of the belt on show
};

const Case kCases[] = {
    {"the screen opens on the smallest teeth, width and code", 0, nullptr, nullptr, nullptr, Action::kNone, "", 0,
     false, "*", "*", "*", "="},
    {"teeth that have the width chosen before keep it", 0, "215", "25", nullptr, Action::kFirst, "212", 0, false, "212",
     "25", "212RH25", "RP"},
    {"teeth without the width chosen before take their smallest", 0, "215", "30", nullptr, Action::kFirst, "212", 0,
     false, "212", "19", "212RT19", "RT"},
    {"a width narrows the teeth and keeps the teeth chosen", 0, "212", "25", nullptr, Action::kSecond, "19", 0, true,
     "212", "19", "212RT19", "RT"},
    {"dropping the teeth list down shows every teeth count again and nothing else changes", 0, "212", "19", nullptr,
     Action::kDropDown, "", 0, false, "212", "19", "212RT19", "RT"},
    {"teeth whose only width is missing leave nothing to choose and nothing on show", 0, "212", "25", nullptr,
     Action::kFirst, "218", 0, false, "218", nullptr, nullptr, nullptr},
    {"after that, other teeth show their belts again", 0, "218", nullptr, nullptr, Action::kFirst, "212", 0, false,
     "212", "19", "212RT19", "RT"},
    {"a code shows that belt and selects its profile", 0, "212", "25", nullptr, Action::kCode, "212RS25", 0, true,
     "212", "25", "212RS25", "RS"},
    {"a belt without a profile in this market selects the empty profile", 0, "212", "25", nullptr, Action::kCode,
     "212RT25", 0, true, "212", "25", "212RT25", ""},
    {"a profile of two codes shows the first of them", 0, "212", "25", "212RS25", Action::kProfile, "RP", 0, true,
     "212", "25", "212RH25", "RP"},
    {"a profile of one code shows it", 0, "212", "25", nullptr, Action::kProfile, "RS", 0, true, "212", "25", "212RS25",
     "RS"},
    {"a profile that no code of the pair has clears what is on show", 0, "212", "25", "212RS25", Action::kProfile, "",
     0, true, "212", "25", nullptr, ""},
    {"the poly-V radio shows the smallest ribs, length and code", 0, "212", "25", nullptr, Action::kType, "1", 1, false,
     "*", "*", "*", "="},
    {"the raw-edge radio shows the smallest size, length and code", 1, nullptr, nullptr, nullptr, Action::kType, "2", 2,
     false, "*", "*", "*", "="},
    {"back to timing belts from raw-edge ones", 2, nullptr, nullptr, nullptr, Action::kType, "0", 0, false, "*", "*",
     "*", "="},
    {"the lengths of a rib count leave out an empty length", 1, "6", nullptr, nullptr, Action::kNone, "", 1, false, "6",
     "*", "*", "="},
    {"a raw-edge pair lists its own belts only", 2, "14", "1053", nullptr, Action::kNone, "", 2, true, "14", "1053",
     "14RX1053", "RX"},
};

class BeltDimensionCascadeTest : public CatalogueQueriesTest {
protected:
    // A cascade over this test's catalogue, in a language's column suffix, with a source that
    // answers as the screen's does ("0" for a value of no row) and counts the queries.
    Cascade& MakeCascade(const QString& suffix = QStringLiteral("ZE")) {
        Cascade::Source source{[this](const QString& sql) {
                                   ++m_nQueries;
                                   return Column(sql);
                               },
                               [this](const QString& sql) {
                                   ++m_nQueries;
                                   const std::vector<QStringList> rows = Rows(sql);
                                   return rows.empty() ? QStringLiteral("0") : rows.front().value(0);
                               }};
        m_pCascade = std::make_unique<Cascade>(std::move(source), suffix);
        return *m_pCascade;
    }
    int QueriesRun() const { return m_nQueries; }
    QStringList Catalogue(const QString& sql) const { return Column(sql); }
    QString CatalogueValue(const QString& sql) const { return Value(sql); }

    static QString Text(const char* text) { return QString::fromUtf8(text); }

    static void Choose(const Cascade::List& list, const QString& entry, const std::function<void(int)>& choose) {
        const int index = static_cast<int>(list.entries.indexOf(entry));
        ASSERT_GE(index, 0) << entry.toStdString() << " is not among "
                            << list.entries.join(QLatin1Char(' ')).toStdString();
        choose(index);
    }
    // A choice in the first list with the mouse: the list drops down first, and refills itself, so
    // the entry is a copy.
    void ChooseFirst(QString entry) {
        m_pCascade->DropDownFirst();
        Choose(m_pCascade->GetFirst(), entry, [this](int index) { m_pCascade->ChooseFirst(index); });
    }
    void ChooseSecond(const QString& entry) {
        Choose(m_pCascade->GetSecond(), entry, [this](int index) { m_pCascade->ChooseSecond(index); });
    }
    void ChooseCode(const QString& entry) {
        Choose(m_pCascade->GetCodes(), entry, [this](int index) { m_pCascade->ChooseCode(index); });
    }
    void ChooseProfile(const QString& entry) {
        Choose(m_pCascade->GetProfiles(), entry, [this](int index) { m_pCascade->ChooseProfile(index); });
    }

    void Reach(const Case& c) {
        m_pCascade->Start();
        m_pCascade->ChooseType(c.type);
        if (c.first) ChooseFirst(Text(c.first));
        if (c.second) ChooseSecond(Text(c.second));
        if (c.code) ChooseCode(Text(c.code));
    }

    void Apply(const Case& c) {
        switch (c.action) {
        case Action::kNone:
            break;
        case Action::kFirst:
            ChooseFirst(Text(c.argument));
            break;
        case Action::kSecond:
            ChooseSecond(Text(c.argument));
            break;
        case Action::kDropDown:
            m_pCascade->DropDownFirst();
            break;
        case Action::kType:
            m_pCascade->ChooseType(QString::fromLatin1(c.argument).toInt());
            break;
        case Action::kCode:
            ChooseCode(Text(c.argument));
            break;
        case Action::kProfile:
            ChooseProfile(Text(c.argument));
            break;
        }
    }

    // The catalogue's values of a column for the belts of a type, missing values left out, in
    // text order; narrowed by the other dimension when one is given.
    QStringList Dimension(int type, const char* column, const char* other, const QString& otherValue) const {
        QString sql = QStringLiteral(
                          "SELECT DISTINCT %1 FROM Componente WHERE [Tipo Componente] = '%2' AND "
                          "IFNULL(%1, '') <> ''")
                          .arg(QLatin1String(column), QLatin1String(kTypes[type].type));
        if (other)
            sql += QStringLiteral(" AND %1 = '%2'")
                       .arg(QLatin1String(other), QString(otherValue).replace(QLatin1Char('\''), QStringLiteral("''")));
        return Catalogue(sql + QStringLiteral(" ORDER BY 1"));
    }
    QStringList OfPair(int type, const QString& select, const QString& first, const QString& second) const {
        return Catalogue(
            QStringLiteral("SELECT DISTINCT %1 FROM Componente WHERE [Tipo Componente] = '%2' AND %3 = '%4' "
                           "AND %5 = '%6' ORDER BY 1")
                .arg(select, QLatin1String(kTypes[type].type), QLatin1String(kTypes[type].first), first,
                     QLatin1String(kTypes[type].second), second));
    }
    QString OfCode(const QString& select, const QString& code) const {
        return CatalogueValue(
            QStringLiteral("SELECT %1 FROM Componente WHERE [Codice Zelvo] = '%2'").arg(select, code));
    }

    // What the list must select: "*" its first entry, nullptr nothing, else that entry.
    static int Expected(const QStringList& entries, const char* selected, const QString& same = QString()) {
        if (!selected) return -1;
        if (QLatin1String(selected) == QLatin1String("*")) return entries.isEmpty() ? -1 : 0;
        return static_cast<int>(entries.indexOf(QLatin1String(selected) == QLatin1String("=") ? same : Text(selected)));
    }

    void ExpectShows(const Case& c, const QString& suffix) {
        const Cascade& cascade = *m_pCascade;
        ASSERT_EQ(cascade.GetBeltType(), c.expectedType);
        const TypeColumns& columns = kTypes[c.expectedType];
        const QString chosenSecond = cascade.GetSecond().Selected();
        const QStringList firsts = c.bFirstNarrowed
                                       ? Dimension(c.expectedType, columns.first, columns.second, chosenSecond)
                                       : Dimension(c.expectedType, columns.first, nullptr, QString());
        EXPECT_EQ(cascade.GetFirst().entries, firsts);
        EXPECT_EQ(cascade.GetFirst().nSelected, Expected(firsts, c.expectedFirst));
        const QString first = cascade.GetFirst().Selected();
        const QStringList seconds = Dimension(c.expectedType, columns.second, columns.first, first);
        EXPECT_EQ(cascade.GetSecond().entries, seconds);
        EXPECT_EQ(cascade.GetSecond().nSelected, Expected(seconds, c.expectedSecond));
        for (const QString& value : cascade.GetFirst().entries + cascade.GetSecond().entries)
            EXPECT_FALSE(value.isEmpty()) << "a missing dimension is offered";

        const bool bPair = cascade.GetFirst().HasSelection() && cascade.GetSecond().HasSelection();
        const QString second = cascade.GetSecond().Selected();
        const QStringList codes = bPair ? OfPair(c.expectedType, QStringLiteral("[Codice Zelvo]"), first, second)
                                        : QStringList();
        EXPECT_EQ(cascade.GetCodes().entries, codes);
        EXPECT_EQ(cascade.GetCodes().nSelected, Expected(codes, c.expectedCode));
        const QString code = cascade.GetCodes().Selected();
        const QString profile = OfCode(QStringLiteral("Profilo") + suffix, code);
        const QStringList profiles = bPair ? OfPair(c.expectedType, QStringLiteral("IFNULL(Profilo%1, '')").arg(suffix),
                                                    first, second)
                                           : QStringList();
        EXPECT_EQ(cascade.GetProfiles().entries, profiles);
        EXPECT_EQ(cascade.GetProfiles().nSelected, Expected(profiles, c.expectedProfile, profile));

        // Whatever is on show is the code chosen, with the catalogue's values of that code.
        const Cascade::Shown& shown = cascade.GetShown();
        EXPECT_EQ(shown.bShown, cascade.GetCodes().HasSelection());
        if (!shown.bShown) return;
        EXPECT_EQ(shown.strCode, code);
        EXPECT_EQ(shown.strBarcode, OfCode(QStringLiteral("Barcode") + suffix, code));
        EXPECT_EQ(shown.strDimensions, OfCode(QStringLiteral("[Dimensioni Zelvo]"), code));
        EXPECT_EQ(shown.strProfile, profile);
        EXPECT_EQ(shown.bOe, OfCode(QStringLiteral("MAX([Esiste OE Componente])"), code) != QStringLiteral("0"));
    }

    std::unique_ptr<Cascade> m_pCascade;

private:
    int m_nQueries = 0;
};

TEST_F(BeltDimensionCascadeTest, EveryChoiceNarrowsTheOtherListsAndShowsTheBeltChosen) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        MakeCascade();
        Reach(c);
        Apply(c);
        ExpectShows(c, QStringLiteral("ZE"));
    }
}

TEST_F(BeltDimensionCascadeTest, ProfilesComeFromTheColumnOfTheInterfaceLanguage) {
    const Case cases[] = {
        {"the pair lists the other market's profile names", 0, "212", "25", nullptr, Action::kNone, "", 0, true, "212",
         "25", "212RH25", "RH"},
        {"a profile that only this market uses shows its belt", 0, "212", "25", nullptr, Action::kProfile, "STS", 0,
         true, "212", "25", "212RS25", "STS"},
        {"here two codes do not share a profile", 0, "212", "25", nullptr, Action::kProfile, "RP", 0, true, "212", "25",
         "212RP25", "RP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeCascade(QStringLiteral("IS"));
        Reach(c);
        Apply(c);
        ExpectShows(c, QStringLiteral("IS"));
        EXPECT_EQ(m_pCascade->GetProfiles().entries, (QStringList{"RH", "RP", "RT", "STS"}));
    }
}

TEST_F(BeltDimensionCascadeTest, MissingDimensionsAndOtherTypesBeltsAreNeverOffered) {
    Cascade& cascade = MakeCascade();
    cascade.Start();
    ChooseFirst(QStringLiteral("212"));
    // 212RH28 has no width and 218RP22 an empty one.
    EXPECT_EQ(cascade.GetSecond().entries, (QStringList{"19", "25"}));
    ChooseSecond(QStringLiteral("25"));
    // 209RT25 has no teeth.
    EXPECT_FALSE(cascade.GetFirst().entries.contains(QString()));
    EXPECT_TRUE(cascade.GetFirst().entries.contains(QStringLiteral("215")));
    EXPECT_EQ(cascade.GetCodes().entries, (QStringList{"212RH25", "212RP25", "212RS25", "212RT25"}));

    // The poly-V belt 4PK1053 carries the size and length of the raw-edge belt 14RX1053.
    cascade.ChooseType(Cascade::kRawEdgeBelts);
    ChooseFirst(QStringLiteral("14"));
    ChooseSecond(QStringLiteral("1053"));
    EXPECT_EQ(cascade.GetCodes().entries, QStringList{QStringLiteral("14RX1053")});
    EXPECT_EQ(cascade.GetProfiles().entries, QStringList{QStringLiteral("RX")});
    EXPECT_EQ(cascade.GetShown().strCode, QStringLiteral("14RX1053"));
}

TEST_F(BeltDimensionCascadeTest, DimensionsSortAsText) {
    Cascade& cascade = MakeCascade();
    cascade.Start();
    for (int type : {0, 1, 2}) {
        SCOPED_TRACE(type);
        cascade.ChooseType(type);
        cascade.DropDownFirst();
        const QStringList& firsts = cascade.GetFirst().entries;
        ASSERT_GT(firsts.size(), 2);
        EXPECT_TRUE(std::is_sorted(firsts.begin(), firsts.end(),
                                   [](const QString& a, const QString& b) { return a.compare(b) < 0; }));
    }
    // Three-digit teeth counts come before two-digit ones with a greater first digit.
    cascade.ChooseType(Cascade::kTimingBelts);
    const QStringList& teeth = cascade.GetFirst().entries;
    const auto twoDigits = std::find_if(teeth.begin(), teeth.end(), [](const QString& t) { return t.size() == 2; });
    ASSERT_NE(twoDigits, teeth.end());
    EXPECT_LT(teeth.indexOf(QStringLiteral("212")), twoDigits - teeth.begin());
}

TEST_F(BeltDimensionCascadeTest, TheTypeAlreadyShownChangesNothingAndRunsNoQuery) {
    Cascade& cascade = MakeCascade();
    cascade.Start();
    for (int type : {0, 1, 2}) {
        SCOPED_TRACE(type);
        cascade.ChooseType(type);
        ChooseFirst(cascade.GetFirst().entries.last());
        const QStringList firsts = cascade.GetFirst().entries;
        const QStringList seconds = cascade.GetSecond().entries;
        const QString code = cascade.GetShown().strCode;
        const int queries = QueriesRun();
        EXPECT_EQ(cascade.ChooseType(type), 0);
        EXPECT_EQ(QueriesRun(), queries);
        EXPECT_EQ(cascade.GetFirst().entries, firsts);
        EXPECT_EQ(cascade.GetFirst().Selected(), firsts.last());
        EXPECT_EQ(cascade.GetSecond().entries, seconds);
        EXPECT_EQ(cascade.GetShown().strCode, code);
    }
}

TEST_F(BeltDimensionCascadeTest, AnyRowOfTheCodeWithOeReferencesLightsTheFlag) {
    // The belt whose first application row says "none" while its later rows say there are some.
    const QString code = CatalogueValue(
        QStringLiteral("SELECT [Codice Zelvo] FROM Componente WHERE [Tipo Componente] = 'TB' GROUP BY [Codice Zelvo] "
                       "HAVING MIN([Esiste OE Componente]) = '0' AND MAX([Esiste OE Componente]) = '1'"));
    ASSERT_FALSE(code.isEmpty());
    ASSERT_EQ(OfCode(QStringLiteral("[Esiste OE Componente]"), code), QStringLiteral("0"));
    const QString teeth = OfCode(QStringLiteral("[Tooth or Rib]"), code);
    const QString width = OfCode(QStringLiteral("[Size Zelvo]"), code);

    Cascade& cascade = MakeCascade();
    cascade.Start();
    ChooseFirst(teeth);
    ChooseSecond(width);
    ChooseCode(code);
    EXPECT_EQ(cascade.GetShown().strCode, code);
    EXPECT_TRUE(cascade.GetShown().bOe);
    // A belt without any.
    ChooseFirst(QStringLiteral("212"));
    ChooseSecond(QStringLiteral("25"));
    ChooseCode(QStringLiteral("212RH25"));
    EXPECT_FALSE(cascade.GetShown().bOe);
}

TEST_F(BeltDimensionCascadeTest, ValuesWithQuotesAndCyrillicLettersFindTheirBelts) {
    ChangeCatalogue(
        "UPDATE Componente SET [Size Zelvo] = '25''' WHERE [Codice Zelvo] = '212RS25';"
        "UPDATE Componente SET [Size Zelvo] = '19 мм', ProfiloZE = 'Р''Т' "
        "WHERE [Codice Zelvo] = '212RT19';");
    Cascade& cascade = MakeCascade();
    cascade.Start();
    ChooseFirst(QStringLiteral("212"));
    EXPECT_EQ(cascade.GetSecond().entries, (QStringList{"19 мм", "25", "25'"}));
    ChooseSecond(QStringLiteral("25'"));
    EXPECT_EQ(cascade.GetCodes().entries, QStringList{QStringLiteral("212RS25")});
    EXPECT_EQ(cascade.GetFirst().Selected(), QStringLiteral("212"));
    ChooseSecond(QStringLiteral("19 мм"));
    EXPECT_EQ(cascade.GetShown().strCode, QStringLiteral("212RT19"));
    EXPECT_EQ(cascade.GetProfiles().entries, QStringList{QStringLiteral("Р'Т")});
    ChooseProfile(QStringLiteral("Р'Т"));
    EXPECT_EQ(cascade.GetShown().strCode, QStringLiteral("212RT19"));
    EXPECT_EQ(cascade.GetShown().strProfile, QStringLiteral("Р'Т"));
}

TEST_F(BeltDimensionCascadeTest, AnEmptyCatalogueLeavesEveryListEmpty) {
    EmptyCatalogue();
    Cascade& cascade = MakeCascade();
    const auto expectEmpty = [&cascade] {
        for (const Cascade::List* list :
             {&cascade.GetFirst(), &cascade.GetSecond(), &cascade.GetCodes(), &cascade.GetProfiles()}) {
            EXPECT_TRUE(list->entries.isEmpty());
            EXPECT_FALSE(list->HasSelection());
        }
        EXPECT_FALSE(cascade.GetShown().bShown);
    };
    cascade.Start();
    expectEmpty();
    for (int type : {1, 2, 0}) {
        cascade.ChooseType(type);
        cascade.DropDownFirst();
        cascade.ChooseFirst(0);
        cascade.ChooseSecond(0);
        cascade.ChooseCode(0);
        cascade.ChooseProfile(0);
        expectEmpty();
    }
}

}  // namespace
