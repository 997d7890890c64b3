#pragma once
#include <memory>

#include "platform/DeferredDelete.h"

// What a screen that owns cross-reference and drawing windows offers them: the call by which a
// window reports that the user closed it. The vehicle, belt and component screens take the first
// form, the kit screens the second (the zoom index names one of their zoom windows, -1 all of
// them). A window holds its owner through a Guard, so a window whose owner is gone calls nothing.
class CPopupOwner {
public:
    // A weak reference to an owner: reads null once the owner is destroyed.
    class Guard {
    public:
        Guard() = default;
        CPopupOwner* Get() const;

    private:
        friend class CPopupOwner;
        explicit Guard(const std::shared_ptr<CPopupOwner*>& self) : m_self(self) {}
        std::weak_ptr<CPopupOwner*> m_self;
    };

    CPopupOwner();
    virtual ~CPopupOwner();
    CPopupOwner(const CPopupOwner&) = delete;
    CPopupOwner& operator=(const CPopupOwner&) = delete;

    // The owner ends the window at once and deletes it only after the window's own close
    // handler has returned (EndPopup does both). The defaults do nothing.
    virtual void ClosePopup(bool bCrossReference);
    virtual void ClosePopup(bool bCrossReference, int nZoomIndex);

    Guard GetGuard() const { return Guard(m_self); }

    // Ends a detail window with result 1, so that it disappears at once, clears the owner's
    // pointer and deletes the window when control is back in the event loop: safe from inside
    // the window's own handler. A null pointer is skipped.
    template <class Window>
    static void EndPopup(platform::DeferredPtr<Window>& pWindow) {
        if (!pWindow) return;
        pWindow->done(1);
        pWindow.reset();
    }

private:
    std::shared_ptr<CPopupOwner*> m_self;  // the windows' guards watch this
};
