/*
 * Checks the mapping from an owner's kind number to the ClosePopup form it is called with, plus
 * two small pieces beside it: guards on owners and the zoom index read from a picture number. The
 * mapping tests feed each kind to COwnerKind with a fresh RecordingOwner and compare both the
 * returned bool and the logged calls with a table. The two tables number the kinds differently:
 * kits are 8 for cross-reference windows but 5, 8 and 9 for drawing windows.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <optional>
#include <vector>

#include "DetailsTest.h"
#include "details/CDisegnoDlg.h"
#include "details/COwnerKind.h"
#include "details/CPopupOwner.h"

namespace {

// The owner's side of the protocol, reduced to a log of the calls.
class RecordingOwner : public CPopupOwner {
public:
    struct Call {
        bool bCrossReference;
        std::optional<int> zoomIndex;  // set only for the kit screens' form
        bool operator==(const Call& other) const {
            return bCrossReference == other.bCrossReference && zoomIndex == other.zoomIndex;
        }
    };

    void ClosePopup(bool bCrossReference) override { m_calls.push_back({bCrossReference, std::nullopt}); }
    void ClosePopup(bool bCrossReference, int nZoomIndex) override { m_calls.push_back({bCrossReference, nZoomIndex}); }

    std::vector<Call> m_calls;
};

// GoogleTest finds this through the argument's namespace when a comparison fails; without it a
// Call would be printed as raw bytes.
void PrintTo(const RecordingOwner::Call& call, std::ostream* out) {
    *out << "ClosePopup(" << (call.bCrossReference ? "TRUE" : "FALSE");
    if (call.zoomIndex) *out << ", " << *call.zoomIndex;
    *out << ")";
}

using Call = RecordingOwner::Call;

TEST(OwnerKind, CrossReferenceWindowsReportToTheFormTheirOwnerScreenTakes) {
    struct Case {
        int kind;
        std::vector<Call> calls;
    };
    const std::vector<Case> cases = {
        {0, {{true, std::nullopt}}},  // cars
        {1, {{true, std::nullopt}}},  // buses
        {2, {{true, std::nullopt}}},  // trucks
        {3, {{true, std::nullopt}}},  // tractors
        {4, {{true, std::nullopt}}},  // light commercial vehicles
        {5, {{true, std::nullopt}}},  // belts by code
        {6, {{true, std::nullopt}}},  // belts by dimension
        {7, {{true, std::nullopt}}},  // components
        {8, {{true, -1}}},            // kits: every zoom index, ignored
        {9, {{true, std::nullopt}}},  // scooters
        {-1, {}},
        {10, {}},
        {INT_MAX, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        RecordingOwner owner;
        // An unknown kind such as 10 must give both false and an empty log, so a wrong return
        // value and a stray call are told apart.
        EXPECT_EQ(COwnerKind::ReportCrossReferenceClosed(owner, c.kind), !c.calls.empty());
        EXPECT_EQ(owner.m_calls, c.calls);
    }
}

TEST(OwnerKind, DrawingWindowsOfTheKitScreensPassTheirZoomIndex) {
    struct Case {
        int kind;
        std::vector<Call> calls;
    };
    const std::vector<Case> cases = {
        {0, {{false, std::nullopt}}},  // cars
        {1, {{false, std::nullopt}}},  // buses
        {2, {{false, std::nullopt}}},  // trucks
        {3, {{false, std::nullopt}}},  // tractors
        {4, {{false, std::nullopt}}},  // light commercial vehicles
        {5, {{false, 2}}},             // kits
        {6, {{false, std::nullopt}}},  // components
        {7, {{false, std::nullopt}}},  // scooters
        {8, {{false, 2}}},             // kits with water pump
        {9, {{false, 2}}},             // mini kits
        {-3, {}},
        {10, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        RecordingOwner owner;
        // Index 2 goes in for every kind, yet only kinds 5, 8 and 9 may pass it on; the rest must
        // use the form without an index.
        EXPECT_EQ(COwnerKind::ReportDrawingClosed(owner, c.kind, 2), !c.calls.empty());
        EXPECT_EQ(owner.m_calls, c.calls);
    }
}

TEST(OwnerKind, OnlyTheKitScreensOwnKitPictures) {
    for (int kind = -1; kind <= 10; ++kind) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(COwnerKind::IsKitPictureOwner(kind), kind == 5 || kind == 8 || kind == 9);
    }
}

TEST(OwnerKind, AGuardReadsNullOnceItsOwnerIsGone) {
    CPopupOwner::Guard empty;
    EXPECT_EQ(empty.Get(), nullptr);
    auto owner = std::make_unique<RecordingOwner>();
    const CPopupOwner::Guard guard = owner->GetGuard();
    // Copied while the owner still lives, so the last check shows that a copy follows the owner's
    // end too and doesn't keep the old pointer.
    const CPopupOwner::Guard copy = guard;
    EXPECT_EQ(guard.Get(), owner.get());
    owner.reset();
    EXPECT_EQ(guard.Get(), nullptr);
    EXPECT_EQ(copy.Get(), nullptr);
}

TEST(ZoomIndex, ThePictureNumberCountsFromOneAndAnythingElseMeansEveryZoomWindow) {
    struct Case {
        const char* number;
        int index;
    };
    // The index is the leading number minus one: "4" gives 3, "2b" gives 1 and "-2" gives -3. Text
    // without a number counts as 0 and so gives -1, the index for every zoom window, while a
    // number too large for int stops at INT_MAX before the one is taken off.
    const Case cases[] = {
        {"1", 0},  {"2", 1},  {"4", 3},  {"5", 4},   {"", -1},  {"x", -1},
        {"0", -1}, {" 3", 2}, {"2b", 1}, {"-2", -3}, {"+3", 2}, {"99999999999999", INT_MAX - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(CDisegnoDlg::ZoomIndex(QString::fromLatin1(c.number)), c.index);
    }
}

}  // namespace
