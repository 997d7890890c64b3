#include <gtest/gtest.h>

#include "KitScreenTest.h"
#include "details/CComponentiKitDlg.h"
#include "platform/TaskbarEntry.h"
#include "support/WindowChecks.h"

namespace {

class KitWindowsTest : public KitScreenTest {};

// The kit component window, opened from a composition icon, goes over the kit screen and turns
// none of the screen's controls into a window of the window system.
TEST_F(KitWindowsTest, TheComponentWindowGoesOverTheScreenAndLeavesItsControlsAlien) {
    const QStringList kits = KitsWithPictures({true, true, false, false});
    ASSERT_FALSE(kits.isEmpty());
    ASSERT_TRUE(OpenKitScreen(kKits, QStringLiteral("codice"), kits.first()));
    ASSERT_EQ(m_pCode->GetCode(), kits.first());
    EXPECT_EQ(WindowChecks::NativeControls(m_pCode.get()), 0);
    ClickIcon(0);
    CComponentiKitDlg* window = Core()->GetComponentWindow(0);
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(WindowChecks::NativeControls(m_pCode.get()), 0);
    EXPECT_EQ(WindowChecks::NativeControls(window), 0);
    EXPECT_TRUE(WindowChecks::BelongsTo(window, m_pCode.get()));
    EXPECT_TRUE(platform::TaskbarEntry::Has(m_pCode.get()));
}

}  // namespace
