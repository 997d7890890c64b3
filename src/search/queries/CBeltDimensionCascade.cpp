#include "search/queries/CBeltDimensionCascade.h"

#include "platform/ListOrder.h"
#include "search/queries/CBeltDimensionQueries.h"

using Queries = CBeltDimensionQueries;

CBeltDimensionCascade::CBeltDimensionCascade(Source source, QString suffix)
    : m_source(std::move(source)), m_strSuffix(std::move(suffix)) {}

CBeltDimensionCascade::List CBeltDimensionCascade::Fill(const QString& sql) const {
    List list;
    list.entries = platform::ListOrder::Sorted(m_source.list(sql));
    list.nSelected = list.entries.isEmpty() ? -1 : 0;
    return list;
}

// A refilled list selects its first entry; the previous value wins when it is still there.
void CBeltDimensionCascade::Reselect(List& list, const QString& previous, bool bHadPrevious) {
    if (!bHadPrevious) return;
    const int index = platform::ListOrder::FindExact(list.entries, previous);
    if (index >= 0) list.nSelected = index;
}

CBeltDimensionCascade::Changes CBeltDimensionCascade::Start() {
    m_nBeltType = kTimingBelts;
    return FillAllDimensions() | FirstDimensionChanged();
}

CBeltDimensionCascade::Changes CBeltDimensionCascade::ChooseType(int nBeltType) {
    if (nBeltType == m_nBeltType || nBeltType < 0 || nBeltType >= Queries::kBeltTypes) return 0;
    m_nBeltType = nBeltType;
    return FillAllDimensions() | FirstDimensionChanged();
}

// The full lists of the type; codes, profiles and the belt on show wait for a pair, so a type
// without belts never keeps another type's codes.
CBeltDimensionCascade::Changes CBeltDimensionCascade::FillAllDimensions() {
    m_first = Fill(Queries::AllFirst(m_nBeltType));
    m_second = Fill(Queries::AllSecond(m_nBeltType));
    m_codes = List();
    m_profiles = List();
    m_shown = Shown();
    return kEverything;
}

CBeltDimensionCascade::Changes CBeltDimensionCascade::ChooseFirst(int nIndex) {
    m_first.nSelected = nIndex;
    return FirstDimensionChanged();
}

CBeltDimensionCascade::Changes CBeltDimensionCascade::ChooseSecond(int nIndex) {
    m_second.nSelected = nIndex;
    return SecondDimensionChanged();
}

// Only the list that was chosen must hold a value: a narrowed list may have come out empty (its
// pair had no value there), and the user can still choose again in the other one.
CBeltDimensionCascade::Changes CBeltDimensionCascade::FirstDimensionChanged() {
    if (!m_first.HasSelection()) return 0;
    const bool bHadSecond = m_second.HasSelection();
    const QString previous = m_second.Selected();
    m_second = Fill(Queries::SecondOfFirst(m_nBeltType, m_first.Selected()));
    Reselect(m_second, previous, bHadSecond);
    return kSecondList | ShowPair();
}

CBeltDimensionCascade::Changes CBeltDimensionCascade::SecondDimensionChanged() {
    if (!m_second.HasSelection()) return 0;
    const bool bHadFirst = m_first.HasSelection();
    const QString previous = m_first.Selected();
    m_first = Fill(Queries::FirstOfSecond(m_nBeltType, m_second.Selected()));
    Reselect(m_first, previous, bHadFirst);
    return kFirstList | ShowPair();
}

CBeltDimensionCascade::Changes CBeltDimensionCascade::ShowPair() {
    m_shown = Shown();
    if (m_first.HasSelection() && m_second.HasSelection()) {
        const QString first = m_first.Selected();
        const QString second = m_second.Selected();
        m_codes = Fill(Queries::Codes(m_nBeltType, first, second));
        m_profiles = Fill(Queries::Profiles(m_nBeltType, first, second, m_strSuffix));
    } else {
        m_codes = List();
        m_profiles = List();
    }
    return kCodeList | kProfileList | kShownBelt | ShowSelectedCode();
}

CBeltDimensionCascade::Changes CBeltDimensionCascade::DropDownFirst() {
    const bool bHadFirst = m_first.HasSelection();
    const QString previous = m_first.Selected();
    m_first = Fill(Queries::AllFirst(m_nBeltType));
    if (!bHadFirst) m_first.nSelected = -1;
    Reselect(m_first, previous, bHadFirst);
    return kFirstList;
}

CBeltDimensionCascade::Changes CBeltDimensionCascade::ChooseCode(int nIndex) {
    m_codes.nSelected = nIndex;
    return ShowSelectedCode();
}

// A profile without a code of the pair leaves no code chosen, and then nothing is on show:
// the previous belt's values would stand beside a profile that is not its own.
CBeltDimensionCascade::Changes CBeltDimensionCascade::ChooseProfile(int nIndex) {
    m_profiles.nSelected = nIndex;
    FilterCodesByProfile();
    if (!m_codes.HasSelection()) {
        m_shown = Shown();
        return kCodeList | kShownBelt;
    }
    return kCodeList | ShowSelectedCode();
}

void CBeltDimensionCascade::FilterCodesByProfile() {
    if (!m_first.HasSelection() || !m_second.HasSelection() || !m_profiles.HasSelection()) return;
    const QString code = m_source.value(Queries::CodeOfProfile(m_nBeltType, m_first.Selected(), m_second.Selected(),
                                                               m_profiles.Selected(), m_strSuffix));
    m_codes.nSelected = platform::ListOrder::FindExact(m_codes.entries, code);
}

CBeltDimensionCascade::Changes CBeltDimensionCascade::ShowSelectedCode() {
    if (!m_codes.HasSelection()) return 0;
    Shown shown;
    shown.bShown = true;
    shown.strCode = m_codes.Selected();
    shown.strBarcode = m_source.value(Queries::Barcode(shown.strCode, m_strSuffix));
    shown.strDimensions = m_source.value(Queries::Dimensions(shown.strCode));
    shown.strProfile = m_source.value(Queries::Profile(shown.strCode, m_strSuffix));
    shown.bOe = m_source.value(Queries::OeFlag(shown.strCode)) != QStringLiteral("0");
    m_shown = shown;
    m_profiles.nSelected = platform::ListOrder::FindExact(m_profiles.entries, shown.strProfile);
    return kProfileList | kShownBelt;
}
