#pragma once
#include <QString>
#include <memory>

class CDetailWindows;
class CImageButton;
class CScreenHelper;

// The OE button of the belt and component screens: the cross-reference symbol bright (209) while
// the part on show has original-equipment references and dimmed (212) otherwise. A press opens
// the references of that part, without a vehicle filter, in the screen's cross-reference window;
// it does nothing for a part without references or while no part is on show.
class CCrossReferenceButton {
public:
    enum Bitmap { kOeBitmap = 209, kNoOeBitmap = 212 };
    static constexpr int kTooltip = 2037;  // "O.E."

    explicit CCrossReferenceButton(CDetailWindows& details);
    ~CCrossReferenceButton();
    CCrossReferenceButton(const CCrossReferenceButton&) = delete;
    CCrossReferenceButton& operator=(const CCrossReferenceButton&) = delete;

    // Places the button from the layout file and binds its press; false after a layout error.
    bool Create(CScreenHelper& helper);
    // The part on show ("" for none) and whether it has OE references.
    void Show(const QString& code, bool bHasOe);
    void OnClick();

    CImageButton* GetButton() const { return m_pButton.get(); }
    int GetBitmap() const { return m_nBitmap; }

private:
    CDetailWindows& m_details;
    std::unique_ptr<CImageButton> m_pButton;
    QString m_strCode;
    bool m_bHasOe = false;
    int m_nBitmap = kNoOeBitmap;
};
