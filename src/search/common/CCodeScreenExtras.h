#pragma once
#include <QString>

// What a code screen shows beside its frame's controls (the kit screens' pictures, composition
// and belts), told by the frame at each change of what it shows. Made by the screen's profile
// once the frame's helper exists; it lives as long as the screen.
class CCodeScreenExtras {
public:
    virtual ~CCodeScreenExtras() = default;

    // Makes the extras' own controls after the frame's; false when a layout error stopped them.
    virtual bool Create() = 0;
    // The code the frame now shows (never empty).
    virtual void Show(const QString& code) = 0;
    // The frame shows nothing, or is about to show the first code of another choice.
    virtual void Clear() = 0;
    // After the frame's own printing question, whatever the answer.
    virtual void Print() = 0;
    // The screen leaves (Home, a jump, its end): every window of the extras goes.
    virtual void CloseWindows() = 0;
    // The user closed the zoom window of that index; -1 stands for all of them.
    virtual void CloseZoom(int nZoomIndex) = 0;
};
