#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// What the belts-by-dimension screen shows, without a window: the belt type, the four lists
// (first dimension, second dimension, codes, profiles) with their selections and the belt on
// show. Each user action goes in as a call; the screen then shows the lists and the belt that
// the call reports as changed. Choosing one dimension narrows the other list and keeps its
// previous value when the narrowed list still holds it; the codes and profiles follow the pair;
// choosing a code or a profile shows that belt.
class CBeltDimensionCascade {
public:
    enum BeltType { kTimingBelts = 0, kPolyVBelts = 1, kRawEdgeBelts = 2 };

    // A list as its sorted list control holds it: entries in text order, case ignored.
    struct List {
        QStringList entries;
        int nSelected = -1;

        bool HasSelection() const { return nSelected >= 0 && nSelected < entries.size(); }
        // The selected entry's text; empty when nothing is selected.
        QString Selected() const { return HasSelection() ? entries[nSelected] : QString(); }
    };

    // The belt on show: the values as the catalogue gives them ("0" for a value it lacks).
    // Nothing is on show when bShown is false.
    struct Shown {
        bool bShown = false;
        QString strCode, strBarcode, strDimensions, strProfile;
        bool bOe = false;
    };

    // What a call changed, for the screen to show again.
    enum Change {
        kFirstList = 1,
        kSecondList = 2,
        kCodeList = 4,
        kProfileList = 8,
        kShownBelt = 16,
        kEverything = kFirstList | kSecondList | kCodeList | kProfileList | kShownBelt
    };
    using Changes = int;

    // How the SQL runs: the first value of every row, and the first value of the first row
    // ("0" when there is none).
    struct Source {
        std::function<QStringList(const QString& sql)> list;
        std::function<QString(const QString& sql)> value;
    };

    // `suffix` is the language's column suffix of the profiles and barcodes ("IS" or "ZE").
    CBeltDimensionCascade(Source source, QString suffix);

    // The timing belts with their full lists, and the first belt of the first pair.
    Changes Start();
    // A radio button; the type already on show changes nothing.
    Changes ChooseType(int nBeltType);
    // The user's choice of an entry of a list (its index in the list).
    Changes ChooseFirst(int nIndex);
    Changes ChooseSecond(int nIndex);
    Changes ChooseCode(int nIndex);
    Changes ChooseProfile(int nIndex);
    // The first list is about to drop down: all its values again, the chosen one kept.
    Changes DropDownFirst();

    int GetBeltType() const { return m_nBeltType; }
    const List& GetFirst() const { return m_first; }
    const List& GetSecond() const { return m_second; }
    const List& GetCodes() const { return m_codes; }
    const List& GetProfiles() const { return m_profiles; }
    const Shown& GetShown() const { return m_shown; }

private:
    List Fill(const QString& sql) const;
    static void Reselect(List& list, const QString& previous, bool bHadPrevious);
    Changes FillAllDimensions();
    Changes FirstDimensionChanged();
    Changes SecondDimensionChanged();
    Changes ShowPair();
    Changes ShowSelectedCode();
    void FilterCodesByProfile();

    Source m_source;
    QString m_strSuffix;
    int m_nBeltType = kTimingBelts;
    List m_first, m_second, m_codes, m_profiles;
    Shown m_shown;
};
