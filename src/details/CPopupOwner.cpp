/*
 * Guards hold only a weak pointer to the owner's shared cell, so the cell goes with the owner and
 * Get then returns null.
 */
#include "details/CPopupOwner.h"

CPopupOwner* CPopupOwner::Guard::Get() const {
    const std::shared_ptr<CPopupOwner*> self = m_self.lock();
    return self ? *self : nullptr;
}

CPopupOwner::CPopupOwner() : m_self(std::make_shared<CPopupOwner*>(this)) {}

CPopupOwner::~CPopupOwner() = default;

void CPopupOwner::ClosePopup(bool /*bCrossReference*/) {}

void CPopupOwner::ClosePopup(bool /*bCrossReference*/, int /*nZoomIndex*/) {}
